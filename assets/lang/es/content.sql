-- SPDX-FileCopyrightText: 2026 The Vellorin developers
-- SPDX-License-Identifier: GPL-3.0-or-later

-- The Spanish (Spain) words of the games, as the build puts them into the encrypted
-- lang/es/data.mdb (the makedb tool runs this file with the password from vellorin.ini).
--
-- The keys and the order are those of assets/content.sql: a key is also the file name
-- of the item's picture or sound, which every language shares, so a new item is added
-- there first and then here under the same key.
--
-- A word is what the child reads under the picture or on an answer button, in lower
-- case and without an article. Keep it short enough for the buttons: at most 169 px
-- wide for What sound and 290 px for What is this, in the game's 32 px bold face. A
-- quote inside a word is written twice.
--
-- What the voice says of a thing or a sound ends with its word here
-- (tools/voices/es.table; makephrases checks it), so change both together.

-- What is this: every-day things, each drawn in images/wit/<wit_path>.gif.
create table wit (wit_path integer primary key, wit_name text not null);
insert into wit (wit_path, wit_name) values
    (1, 'manzana'),
    (2, 'plátano'),
    (3, 'pera'),
    (4, 'uvas'),
    (5, 'fresa'),
    (6, 'cereza'),
    (7, 'zanahoria'),
    (8, 'pan'),
    (9, 'queso'),
    (10, 'huevo'),
    (11, 'tarta'),
    (12, 'leche'),
    (13, 'gato'),
    (14, 'perro'),
    (15, 'pez'),
    (16, 'pájaro'),
    (17, 'caballo'),
    (18, 'vaca'),
    (19, 'cerdo'),
    (20, 'conejo'),
    (21, 'pato'),
    (22, 'mariposa'),
    (23, 'coche'),
    (24, 'autobús'),
    (25, 'bicicleta'),
    (26, 'tren'),
    (27, 'avión'),
    (28, 'barco'),
    (29, 'casa'),
    (30, 'árbol'),
    (31, 'flor'),
    (32, 'luna'),
    (33, 'estrella'),
    (34, 'paraguas'),
    (35, 'pelota'),
    (36, 'oso de peluche'),
    (37, 'libro'),
    (38, 'lápiz'),
    (39, 'tijeras'),
    (40, 'despertador'),
    (41, 'llave'),
    (42, 'silla'),
    (43, 'cama'),
    (44, 'taza'),
    (45, 'cuchara'),
    (46, 'zapato'),
    (47, 'sombrero'),
    (48, 'gafas'),
    (49, 'globo'),
    (50, 'guitarra');

-- What sound: recordings, each in sound/whatsound/<ws_path>.wav.
create table ws (ws_path integer primary key, ws_name text not null);
insert into ws (ws_path, ws_name) values
    (1, 'perro'),
    (2, 'gato'),
    (3, 'vaca'),
    (4, 'oveja'),
    (5, 'cerdo'),
    (6, 'caballo'),
    (7, 'burro'),
    (8, 'cabra'),
    (9, 'pato'),
    (10, 'gallina'),
    (11, 'gallo'),
    (12, 'búho'),
    (13, 'cuco'),
    (14, 'rana'),
    (15, 'abeja'),
    (16, 'mosquito'),
    (17, 'grillo'),
    (18, 'león'),
    (19, 'elefante'),
    (20, 'mono'),
    (21, 'oso'),
    (22, 'gaviota'),
    (23, 'pavo'),
    (24, 'cuervo'),
    (25, 'delfín'),
    (26, 'ballena'),
    (27, 'ratón'),
    (28, 'tambor'),
    (29, 'platillo'),
    (30, 'violín'),
    (31, 'aspiradora'),
    (32, 'váter'),
    (33, 'martillo'),
    (34, 'sierra'),
    (35, 'cámara'),
    (36, 'trueno'),
    (37, 'sirena');
