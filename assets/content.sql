-- SPDX-FileCopyrightText: 2026 The Vellorin developers
-- SPDX-License-Identifier: GPL-3.0-or-later

-- The words of the games, as the build puts them into the encrypted data.mdb
-- (the makedb tool runs this file with the password from vellorin.ini).
--
-- To change a word, edit the text in quotes and rebuild. Keep it lower case, as
-- the child reads it, and short enough for the answer buttons. A quote inside a
-- word is written twice: 'teddy''s hat'.
--
-- The key (the first number) is also the file name of the item's picture or
-- sound: wit row 7 shows images/wit/7.gif, ws row 7 plays sound/whatsound/7.wav.
-- A new item therefore needs its file under the next free key as well as its
-- row here. Keep the keys running from 1 without gaps: the games pick keys by
-- number.

-- What is this: every-day things, each drawn in images/wit/<wit_path>.gif.
create table wit (wit_path integer primary key, wit_name text not null);
insert into wit (wit_path, wit_name) values
    (1, 'apple'),
    (2, 'banana'),
    (3, 'pear'),
    (4, 'grapes'),
    (5, 'strawberry'),
    (6, 'cherry'),
    (7, 'carrot'),
    (8, 'bread'),
    (9, 'cheese'),
    (10, 'egg'),
    (11, 'cake'),
    (12, 'milk'),
    (13, 'cat'),
    (14, 'dog'),
    (15, 'fish'),
    (16, 'bird'),
    (17, 'horse'),
    (18, 'cow'),
    (19, 'pig'),
    (20, 'rabbit'),
    (21, 'duck'),
    (22, 'butterfly'),
    (23, 'car'),
    (24, 'bus'),
    (25, 'bicycle'),
    (26, 'train'),
    (27, 'airplane'),
    (28, 'boat'),
    (29, 'house'),
    (30, 'tree'),
    (31, 'flower'),
    (32, 'moon'),
    (33, 'star'),
    (34, 'umbrella'),
    (35, 'ball'),
    (36, 'teddy bear'),
    (37, 'book'),
    (38, 'pencil'),
    (39, 'scissors'),
    (40, 'clock'),
    (41, 'key'),
    (42, 'chair'),
    (43, 'bed'),
    (44, 'cup'),
    (45, 'spoon'),
    (46, 'shoe'),
    (47, 'hat'),
    (48, 'glasses'),
    (49, 'balloon'),
    (50, 'guitar');

-- What sound: recordings, each in sound/whatsound/<ws_path>.wav.
create table ws (ws_path integer primary key, ws_name text not null);
insert into ws (ws_path, ws_name) values
    (1, 'dog'),
    (2, 'cat'),
    (3, 'cow'),
    (4, 'sheep'),
    (5, 'pig'),
    (6, 'horse'),
    (7, 'donkey'),
    (8, 'goat'),
    (9, 'duck'),
    (10, 'hen'),
    (11, 'rooster'),
    (12, 'owl'),
    (13, 'cuckoo'),
    (14, 'frog'),
    (15, 'bee'),
    (16, 'mosquito'),
    (17, 'cricket'),
    (18, 'lion'),
    (19, 'elephant'),
    (20, 'monkey'),
    (21, 'bear'),
    (22, 'seagull'),
    (23, 'turkey'),
    (24, 'crow'),
    (25, 'dolphin'),
    (26, 'whale'),
    (27, 'mouse'),
    (28, 'drum'),
    (29, 'cymbal'),
    (30, 'violin'),
    (31, 'vacuum'),
    (32, 'toilet'),
    (33, 'hammer'),
    (34, 'saw'),
    (35, 'camera'),
    (36, 'thunder'),
    (37, 'siren');
