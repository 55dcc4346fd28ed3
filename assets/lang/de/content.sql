-- SPDX-FileCopyrightText: 2026 The Vellorin developers
-- SPDX-License-Identifier: GPL-3.0-or-later

-- The German words of the games, as the build puts them into the encrypted
-- lang/de/data.mdb (the makedb tool runs this file with the password from vellorin.ini).
--
-- The keys and the order are those of assets/content.sql: a key is also the file name
-- of the item's picture or sound, which every language shares, so a new item is added
-- there first and then here under the same key.
--
-- A word is what the child reads under the picture or on an answer button, without an
-- article; German writes its nouns with a capital. Keep it short enough for the
-- buttons: at most 169 px wide for What sound and 290 px for What is this, in the
-- game's 32 px bold face. A quote inside a word is written twice.
--
-- What the voice says of a thing or a sound ends with its word here
-- (tools/voices/de.table; makephrases checks it), so change both together.

-- What is this: every-day things, each drawn in images/wit/<wit_path>.gif.
create table wit (wit_path integer primary key, wit_name text not null);
insert into wit (wit_path, wit_name) values
    (1, 'Apfel'),
    (2, 'Banane'),
    (3, 'Birne'),
    (4, 'Trauben'),
    (5, 'Erdbeere'),
    (6, 'Kirsche'),
    (7, 'Karotte'),
    (8, 'Brot'),
    (9, 'Käse'),
    (10, 'Ei'),
    (11, 'Kuchen'),
    (12, 'Milch'),
    (13, 'Katze'),
    (14, 'Hund'),
    (15, 'Fisch'),
    (16, 'Vogel'),
    (17, 'Pferd'),
    (18, 'Kuh'),
    (19, 'Schwein'),
    (20, 'Hase'),
    (21, 'Ente'),
    (22, 'Schmetterling'),
    (23, 'Auto'),
    (24, 'Bus'),
    (25, 'Fahrrad'),
    (26, 'Zug'),
    (27, 'Flugzeug'),
    (28, 'Boot'),
    (29, 'Haus'),
    (30, 'Baum'),
    (31, 'Blume'),
    (32, 'Mond'),
    (33, 'Stern'),
    (34, 'Regenschirm'),
    (35, 'Ball'),
    (36, 'Teddy'),
    (37, 'Buch'),
    (38, 'Bleistift'),
    (39, 'Schere'),
    (40, 'Wecker'),
    (41, 'Schlüssel'),
    (42, 'Stuhl'),
    (43, 'Bett'),
    (44, 'Tasse'),
    (45, 'Löffel'),
    (46, 'Schuh'),
    (47, 'Hut'),
    (48, 'Brille'),
    (49, 'Luftballon'),
    (50, 'Gitarre');

-- What sound: recordings, each in sound/whatsound/<ws_path>.wav.
create table ws (ws_path integer primary key, ws_name text not null);
insert into ws (ws_path, ws_name) values
    (1, 'Hund'),
    (2, 'Katze'),
    (3, 'Kuh'),
    (4, 'Schaf'),
    (5, 'Schwein'),
    (6, 'Pferd'),
    (7, 'Esel'),
    (8, 'Ziege'),
    (9, 'Ente'),
    (10, 'Huhn'),
    (11, 'Hahn'),
    (12, 'Eule'),
    (13, 'Kuckuck'),
    (14, 'Frosch'),
    (15, 'Biene'),
    (16, 'Mücke'),
    (17, 'Grille'),
    (18, 'Löwe'),
    (19, 'Elefant'),
    (20, 'Affe'),
    (21, 'Bär'),
    (22, 'Möwe'),
    (23, 'Truthahn'),
    (24, 'Krähe'),
    (25, 'Delfin'),
    (26, 'Wal'),
    (27, 'Maus'),
    (28, 'Trommel'),
    (29, 'Becken'),
    (30, 'Geige'),
    (31, 'Sauger'),
    (32, 'Toilette'),
    (33, 'Hammer'),
    (34, 'Säge'),
    (35, 'Kamera'),
    (36, 'Donner'),
    (37, 'Sirene');
