-- SPDX-FileCopyrightText: 2026 The Vellorin developers
-- SPDX-License-Identifier: GPL-3.0-or-later

-- The French words of the games, as the build puts them into the encrypted
-- lang/fr/data.mdb (the makedb tool runs this file with the password from vellorin.ini).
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
-- (tools/voices/fr.table; makephrases checks it), so change both together.

-- What is this: every-day things, each drawn in images/wit/<wit_path>.gif.
create table wit (wit_path integer primary key, wit_name text not null);
insert into wit (wit_path, wit_name) values
    (1, 'pomme'),
    (2, 'banane'),
    (3, 'poire'),
    (4, 'raisins'),
    (5, 'fraise'),
    (6, 'cerise'),
    (7, 'carotte'),
    (8, 'pain'),
    (9, 'fromage'),
    (10, 'œuf'),
    (11, 'gâteau'),
    (12, 'lait'),
    (13, 'chat'),
    (14, 'chien'),
    (15, 'poisson'),
    (16, 'oiseau'),
    (17, 'cheval'),
    (18, 'vache'),
    (19, 'cochon'),
    (20, 'lapin'),
    (21, 'canard'),
    (22, 'papillon'),
    (23, 'voiture'),
    (24, 'bus'),
    (25, 'vélo'),
    (26, 'train'),
    (27, 'avion'),
    (28, 'bateau'),
    (29, 'maison'),
    (30, 'arbre'),
    (31, 'fleur'),
    (32, 'lune'),
    (33, 'étoile'),
    (34, 'parapluie'),
    (35, 'balle'),
    (36, 'nounours'),
    (37, 'livre'),
    (38, 'crayon'),
    (39, 'ciseaux'),
    (40, 'réveil'),
    (41, 'clé'),
    (42, 'chaise'),
    (43, 'lit'),
    (44, 'tasse'),
    (45, 'cuillère'),
    (46, 'chaussure'),
    (47, 'chapeau'),
    (48, 'lunettes'),
    (49, 'ballon'),
    (50, 'guitare');

-- What sound: recordings, each in sound/whatsound/<ws_path>.wav.
create table ws (ws_path integer primary key, ws_name text not null);
insert into ws (ws_path, ws_name) values
    (1, 'chien'),
    (2, 'chat'),
    (3, 'vache'),
    (4, 'mouton'),
    (5, 'cochon'),
    (6, 'cheval'),
    (7, 'âne'),
    (8, 'chèvre'),
    (9, 'canard'),
    (10, 'poule'),
    (11, 'coq'),
    (12, 'hibou'),
    (13, 'coucou'),
    (14, 'grenouille'),
    (15, 'abeille'),
    (16, 'moustique'),
    (17, 'grillon'),
    (18, 'lion'),
    (19, 'éléphant'),
    (20, 'singe'),
    (21, 'ours'),
    (22, 'mouette'),
    (23, 'dinde'),
    (24, 'corbeau'),
    (25, 'dauphin'),
    (26, 'baleine'),
    (27, 'souris'),
    (28, 'tambour'),
    (29, 'cymbale'),
    (30, 'violon'),
    (31, 'aspirateur'),
    (32, 'toilettes'),
    (33, 'marteau'),
    (34, 'scie'),
    (35, 'photo'),
    (36, 'tonnerre'),
    (37, 'sirène');
