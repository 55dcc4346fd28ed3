<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Capture</name>
    <message>
        <source>The computer&apos;s sound cannot be used (%1).</source>
        <translation>Le son de l’ordinateur ne peut pas être utilisé (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Aucun microphone n’a été trouvé.</translation>
    </message>
    <message>
        <source>The microphone cannot be opened (%1).</source>
        <translation>Le microphone ne peut pas être ouvert (%1).</translation>
    </message>
</context>
<context>
    <name>ContentFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>the file is larger than %1 KB</source>
        <translation>le fichier dépasse %1 Ko</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
</context>
<context>
    <name>ContentRoot</name>
    <message>
        <source>Cannot enter the game folder %1</source>
        <translation>Impossible d’ouvrir le dossier du jeu %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Vellorin 1.0</source>
        <translation>Vellorin 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>Hear again</source>
        <translation>Réécouter</translation>
    </message>
    <message>
        <source>How many game</source>
        <translation>Combien&#xa0;?</translation>
    </message>
    <message>
        <source>Vellorin . HowMany 1.0</source>
        <translation>Vellorin . Combien 1.0</translation>
    </message>
    <message>
        <source>Shape and Color</source>
        <translation>Formes et couleurs</translation>
    </message>
    <message>
        <source>Vellorin . Shape and Color 1.0</source>
        <translation>Vellorin . Formes et couleurs 1.0</translation>
    </message>
    <message>
        <source>What is this</source>
        <translation>Qu’est-ce que c’est&#xa0;?</translation>
    </message>
    <message>
        <source>Vellorin . What is this 1.0</source>
        <translation>Vellorin . Qu’est-ce que c’est 1.0</translation>
    </message>
    <message>
        <source>What sound</source>
        <translation>Quel son&#xa0;?</translation>
    </message>
    <message>
        <source>Vellorin . What sound 1.0</source>
        <translation>Vellorin . Quel son 1.0</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>again</source>
        <translation>encore</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>The home page &quot;%1&quot; is not opened: only web addresses and web pages in the game folder are allowed</source>
        <translation>La page d’accueil «&#xa0;%1&#xa0;» n’est pas ouverte&#xa0;: seules les adresses web et les pages web du dossier du jeu sont permises</translation>
    </message>
    <message>
        <source>%1 names no home page</source>
        <translation>%1 n’indique aucune page d’accueil</translation>
    </message>
    <message>
        <source>The home page in %1 is not opened: it is longer than %2 characters</source>
        <translation>La page d’accueil de %1 n’est pas ouverte&#xa0;: elle dépasse %2 caractères</translation>
    </message>
    <message>
        <source>Cannot open the home page %1: no such file</source>
        <translation>Impossible d’ouvrir la page d’accueil %1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <source>Cannot open the home page %1: no program to show it</source>
        <translation>Impossible d’ouvrir la page d’accueil %1&#xa0;: aucun programme pour l’afficher</translation>
    </message>
</context>
<context>
    <name>LateLibrary</name>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 n’est pas installée</translation>
    </message>
    <message>
        <source>%1 cannot be loaded (%2)</source>
        <translation>%1 ne peut pas être chargée (%2)</translation>
    </message>
    <message>
        <source>%1 has no function %2</source>
        <translation>%1 n’a pas de fonction %2</translation>
    </message>
</context>
<context>
    <name>MicrophoneTry</name>
    <message>
        <source>Try the microphone</source>
        <translation>Essayer le microphone</translation>
    </message>
    <message>
        <source>Say a number from one to ten, in English, as a child would.</source>
        <translation>Dites un nombre de un à dix, en anglais, comme le ferait un enfant.</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Niveau du microphone</translation>
    </message>
    <message>
        <source>Answering by voice cannot be used: %1</source>
        <translation>La réponse à voix haute ne peut pas être utilisée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Listening: say a number from one to ten.</source>
        <translation>À l’écoute&#xa0;: dites un nombre de un à dix.</translation>
    </message>
    <message>
        <source>Listening done…</source>
        <translation>Écoute terminée…</translation>
    </message>
    <message>
        <source>Heard: %1</source>
        <translation>Entendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not sure enough (it sounded like &quot;%1&quot;): the game would ask again.</source>
        <translation>Pas assez sûr (cela ressemblait à «&#xa0;%1&#xa0;»)&#xa0;: le jeu redemanderait.</translation>
    </message>
    <message>
        <source>Nothing understood: the game would ask again.</source>
        <translation>Rien de compris&#xa0;: le jeu redemanderait.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1 &quot;%2&quot; is not understood: it accepts %3; %4 is used</source>
        <translation>%1 la valeur «&#xa0;%2&#xa0;» n’est pas comprise&#xa0;: les valeurs possibles sont %3&#xa0;; la valeur %4 est utilisée</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on ou off</translation>
    </message>
    <message>
        <source>auto or a size from 0.5 to 4 in steps of 0.25</source>
        <translation>auto ou une taille de 0.5 à 4 par pas de 0.25</translation>
    </message>
    <message>
        <source>auto or one of %1 (a locale name such as fr_FR too)</source>
        <translation>auto ou l’un de %1 (ou un nom de locale comme fr_FR)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 5</source>
        <translation>un nombre entier de 1 à 5</translation>
    </message>
    <message>
        <source>The option --%1</source>
        <translation>Pour l’option --%1,</translation>
    </message>
    <message>
        <source>Cannot read vellorin.ini: %1; the settings in it keep their defaults, and &quot;%2&quot; and &quot;%3&quot; cannot be played without the database password it holds</source>
        <translation>Impossible de lire vellorin.ini&#xa0;: %1&#xa0;; ses réglages gardent leur valeur par défaut, et «&#xa0;%2&#xa0;» et «&#xa0;%3&#xa0;» ne peuvent pas être joués sans le mot de passe de la base de données qu’il contient</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini&apos;s [%2] (line %3) is not a setting: maybe you meant %4</source>
        <translation>%1 dans la section [%2] de vellorin.ini (ligne %3) n’est pas un réglage&#xa0;: vous vouliez peut-être dire %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not understood: Vellorin takes only its options, which vellorin --help lists</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas compris&#xa0;: Vellorin ne prend que ses options, que vellorin --help liste</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: maybe you meant --%2</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;»&#xa0;: vous vouliez peut-être dire --%2</translation>
    </message>
    <message>
        <source>The option --%1 needs a value: %2</source>
        <translation>L’option --%1 demande une valeur&#xa0;: %2</translation>
    </message>
    <message>
        <source>The game cannot be drawn at %1 with this Qt library; it is drawn at its own size</source>
        <translation>Le jeu ne peut pas être dessiné à %1 avec cette bibliothèque Qt&#xa0;; il est dessiné à sa propre taille</translation>
    </message>
    <message>
        <source>3, 5 or 10</source>
        <translation>3, 5 ou 10</translation>
    </message>
    <message>
        <source>2 or 3</source>
        <translation>2 ou 3</translation>
    </message>
    <message>
        <source>color, shape or both</source>
        <translation>color, shape ou both</translation>
    </message>
    <message>
        <source>fixed or auto</source>
        <translation>fixed ou auto</translation>
    </message>
    <message>
        <source>off or a whole number from %1 to %2</source>
        <translation>off ou un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; the settings in it are not used</source>
        <translation>Impossible de lire %1&#xa0;: %2&#xa0;; ses réglages ne sont pas utilisés</translation>
    </message>
    <message>
        <source>[%1] in %2 is not used: only the vellorin.ini shipped with the game sets it</source>
        <translation>[%1] dans %2 n’est pas utilisé&#xa0;: seul le vellorin.ini livré avec le jeu le règle</translation>
    </message>
    <message>
        <source>none or the name of a pack&apos;s folder (letters, digits, dashes, underscores and dots)</source>
        <translation>none ou le nom du dossier d’un paquet (lettres, chiffres, tirets, soulignés et points)</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini (line %2) is outside a section: it belongs under [play]</source>
        <translation>%1 dans vellorin.ini (ligne %2) est hors de toute section&#xa0;: il va sous [play]</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini (line %2) is outside a section</source>
        <translation>%1 dans vellorin.ini (ligne %2) est hors de toute section</translation>
    </message>
    <message>
        <source>The section [%1] in vellorin.ini (line %2) is not known</source>
        <translation>La section [%1] de vellorin.ini (ligne %2) est inconnue</translation>
    </message>
    <message>
        <source>The section [%1] in vellorin.ini (line %2) is not known: maybe you meant [%3]</source>
        <translation>La section [%1] de vellorin.ini (ligne %2) est inconnue&#xa0;: vous vouliez peut-être dire [%3]</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini&apos;s [%2] (line %3) is not a setting</source>
        <translation>%1 dans la section [%2] de vellorin.ini (ligne %3) n’est pas un réglage</translation>
    </message>
    <message>
        <source>The setting %1 in vellorin.ini,</source>
        <translation>Pour le réglage %1 de vellorin.ini,</translation>
    </message>
    <message>
        <source>Line %1 of vellorin.ini, &quot;%2&quot;, is not understood: a section is written [name]</source>
        <translation>La ligne %1 de vellorin.ini, «&#xa0;%2&#xa0;», n’est pas comprise&#xa0;: une section s’écrit [nom]</translation>
    </message>
    <message>
        <source>Line %1 of vellorin.ini, &quot;%2&quot;, is not understood: a setting is written name=value, such as %3=%4</source>
        <translation>La ligne %1 de vellorin.ini, «&#xa0;%2&#xa0;», n’est pas comprise&#xa0;: un réglage s’écrit nom=valeur, par exemple %3=%4</translation>
    </message>
    <message>
        <source>vellorin.ini has %1 more lines that are not settings</source>
        <translation>vellorin.ini a %1 autres lignes qui ne sont pas des réglages</translation>
    </message>
    <message>
        <source>Line %1 of vellorin.ini, &quot;%2&quot;, is not understood: a setting is written name=value</source>
        <translation>La ligne %1 de vellorin.ini, «&#xa0;%2&#xa0;», n’est pas comprise&#xa0;: un réglage s’écrit nom=valeur</translation>
    </message>
    <message>
        <source>Answering by voice (%1) is off: %2</source>
        <translation>La réponse à voix haute (%1) est désactivée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Answering by voice (%1) is English only: in this language nothing listens</source>
        <translation>La réponse à voix haute (%1) n’existe qu’en anglais&#xa0;: dans cette langue, rien n’écoute</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>The pack %1 is not a folder; the game&apos;s own pictures, sounds and voice are used</source>
        <translation>Le paquet %1 n’est pas un dossier&#xa0;; les images, les sons et la voix du jeu sont utilisés</translation>
    </message>
    <message>
        <source>There is no pack &quot;%1&quot; in %2; the game&apos;s own pictures, sounds and voice are used</source>
        <translation>Il n’y a pas de paquet «&#xa0;%1&#xa0;» dans %2&#xa0;; les images, les sons et la voix du jeu sont utilisés</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; the pack&apos;s recordings are not used, as its language is not known</source>
        <translation>Impossible de lire %1&#xa0;: %2&#xa0;; les enregistrements du paquet ne sont pas utilisés, car sa langue n’est pas connue</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 has no word for its thing %2; it is left out</source>
        <translation>%1 n’a pas de mot pour sa chose %2&#xa0;; elle est laissée de côté</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 image</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 son</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 sons</translation>
    </message>
    <message>
        <source>The pack %1 has %2; %3 needs %4</source>
        <translation>Le paquet %1 a %2&#xa0;; %3 en demande %4</translation>
    </message>
    <message numerus="yes">
        <source>%1 has no word for %n of its things (%2 and others); they are left out</source>
        <translation>
            <numerusform>%1 n’a pas de mot pour %n de ses éléments (%2 et d’autres)&#xa0;; il est laissé de côté</numerusform>
            <numerusform>%1 n’a pas de mot pour %n de ses éléments (%2 et d’autres)&#xa0;; ils sont laissés de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pack&apos;s files are missing (%1 and others); their things are left out</source>
        <translation>
            <numerusform>%n fichier du pack manque (%1 et d’autres)&#xa0;; son élément est laissé de côté</numerusform>
            <numerusform>%n fichiers du pack manquent (%1 et d’autres)&#xa0;; leurs éléments sont laissés de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more of the pack&apos;s files cannot be used; their things are left out</source>
        <translation>
            <numerusform>%n autre fichier du pack ne peut pas être utilisé&#xa0;; son élément est laissé de côté</numerusform>
            <numerusform>%n autres fichiers du pack ne peuvent pas être utilisés&#xa0;; leurs éléments sont laissés de côté</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PackDatabase</name>
    <message>
        <source>The pack&apos;s list of pictures and sounds (%1) cannot be read: it is damaged, or was made for another copy of the game.</source>
        <translation>La liste des images et des sons du paquet (%1) ne peut pas être lue&#xa0;: elle est abîmée, ou a été faite pour une autre copie du jeu.</translation>
    </message>
    <message>
        <source>The pack&apos;s list of pictures and sounds (%1) cannot be written.</source>
        <translation>La liste des images et des sons du paquet (%1) ne peut pas être écrite.</translation>
    </message>
</context>
<context>
    <name>PackPages</name>
    <message>
        <source>Loudness</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 is too long for a recording.</source>
        <translation>%1 est trop long pour un enregistrement.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>No microphone: %1 Recordings can still be imported from wave files.</source>
        <translation>Pas de micro&#xa0;: %1 Les enregistrements peuvent toujours être importés de fichiers WAV.</translation>
    </message>
    <message>
        <source>The family&apos;s pack</source>
        <translation>Le pack de la famille</translation>
    </message>
    <message>
        <source>Name of the new pack</source>
        <translation>Nom du nouveau pack</translation>
    </message>
    <message>
        <source>Its language</source>
        <translation>Sa langue</translation>
    </message>
    <message>
        <source>Make the pack</source>
        <translation>Créer le pack</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New pack…</source>
        <translation>Nouveau pack…</translation>
    </message>
    <message>
        <source>A pack&apos;s name is one word of letters, digits, &apos;-&apos;, &apos;_&apos; and &apos;.&apos;, at most 64 characters.</source>
        <translation>Le nom d’un pack est un seul mot de lettres, de chiffres, de «&#xa0;-&#xa0;», «&#xa0;_&#xa0;» et «&#xa0;.&#xa0;», de 64 caractères au plus.</translation>
    </message>
    <message>
        <source>The pack “%1” is written with its first recording, picture or sound.</source>
        <translation>Le pack «&#xa0;%1&#xa0;» est écrit avec son premier enregistrement, sa première image ou son premier son.</translation>
    </message>
    <message>
        <source>%1 is not a picture this program can read.</source>
        <translation>%1 n’est pas une image que ce programme sait lire.</translation>
    </message>
    <message>
        <source>%1 is too large a picture (%2 by %3 pixels).</source>
        <translation>%1 est une image trop grande (%2 sur %3 pixels).</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2).</source>
        <translation>%1 ne peut pas être lu comme une image (%2).</translation>
    </message>
    <message>
        <source>Add a picture…</source>
        <translation>Ajouter une image…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Drag the square over the part to keep; its corner or the mouse wheel makes it larger or smaller.</source>
        <translation>Faites glisser le carré sur la partie à garder&#xa0;; son coin ou la molette de la souris l’agrandit ou le réduit.</translation>
    </message>
    <message>
        <source>Its word</source>
        <translation>Son mot</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The pack&apos;s pictures cannot be read: %1</source>
        <translation>Les images du pack ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Type the picture&apos;s word and record it first.</source>
        <translation>Tapez d’abord le mot de l’image et enregistrez-le.</translation>
    </message>
    <message>
        <source>“%1” was not added: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été ajouté&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1” is added.</source>
        <translation>«&#xa0;%1&#xa0;» est ajouté.</translation>
    </message>
    <message>
        <source>“%1” was not removed: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été retiré&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1” is removed.</source>
        <translation>«&#xa0;%1&#xa0;» est retiré.</translation>
    </message>
    <message>
        <source>The word, in your voice</source>
        <translation>Le mot, avec votre voix</translation>
    </message>
    <message>
        <source>The question “Where is …?”, if you like</source>
        <translation>La question «&#xa0;Où est…&#xa0;?&#xa0;», si vous le souhaitez</translation>
    </message>
    <message>
        <source>The sound</source>
        <translation>Le son</translation>
    </message>
    <message>
        <source>Import a file…</source>
        <translation>Importer un fichier…</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Recorded: %1 seconds.</source>
        <translation>Enregistré&#xa0;: %1&#xa0;secondes.</translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <translation>Rien n’est encore enregistré.</translation>
    </message>
    <message>
        <source>Open a recording</source>
        <translation>Ouvrir un enregistrement</translation>
    </message>
    <message>
        <source>Wave files (%1)</source>
        <translation>Fichiers WAV (%1)</translation>
    </message>
    <message>
        <source>Add a sound…</source>
        <translation>Ajouter un son…</translation>
    </message>
    <message>
        <source>The pack&apos;s sounds cannot be read: %1</source>
        <translation>Les sons du pack ne peuvent pas être lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Record the sound, then type its word and record it first.</source>
        <translation>Enregistrez d’abord le son, puis tapez son mot et enregistrez-le.</translation>
    </message>
    <message>
        <source>What the game says</source>
        <translation>Ce que dit le jeu</translation>
    </message>
    <message>
        <source>Your recording</source>
        <translation>Votre enregistrement</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved in your voice: “%1”.</source>
        <translation>Enregistré avec votre voix&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Not removed: %1</source>
        <translation>Non retiré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Removed: the game says “%1” in its own voice again.</source>
        <translation>Retiré&#xa0;: le jeu dit de nouveau «&#xa0;%1&#xa0;» avec sa propre voix.</translation>
    </message>
    <message>
        <source>Choose a phrase, then Record: what you say replaces the game&apos;s voice for it, in %1.</source>
        <translation>Choisissez une phrase, puis Enregistrer&#xa0;: ce que vous dites remplace la voix du jeu pour elle, en %1.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Le menu</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Combien&#xa0;?</translation>
    </message>
    <message>
        <source>What is this</source>
        <translation>Qu’est-ce que c’est&#xa0;?</translation>
    </message>
    <message>
        <source>Shape and Color</source>
        <translation>Formes et couleurs</translation>
    </message>
    <message>
        <source>What sound</source>
        <translation>Quel son&#xa0;?</translation>
    </message>
    <message>
        <source>Praise</source>
        <translation>Les félicitations</translation>
    </message>
    <message>
        <source>Kind words after a wrong choice</source>
        <translation>Mots gentils après un mauvais choix</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>Sons (%1)</translation>
    </message>
    <message>
        <source>Remove the picture “%1”?</source>
        <translation>Retirer l’image «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Remove the sound “%1”?</source>
        <translation>Retirer le son «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Remove the picture “%1” and its recording?</source>
        <translation>Retirer l’image «&#xa0;%1&#xa0;» et son enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>Remove the sound “%1” and its recording?</source>
        <translation>Retirer le son «&#xa0;%1&#xa0;» et son enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>Remove the picture “%1” and its %2 recordings?</source>
        <translation>Retirer l’image «&#xa0;%1&#xa0;» et ses %2&#xa0;enregistrements&#xa0;?</translation>
    </message>
    <message>
        <source>Remove the sound “%1” and its %2 recordings?</source>
        <translation>Retirer le son «&#xa0;%1&#xa0;» et ses %2&#xa0;enregistrements&#xa0;?</translation>
    </message>
    <message>
        <source>It cannot be brought back.</source>
        <translation>Il ne pourra pas être récupéré.</translation>
    </message>
    <message>
        <source>Remove your recording of “%1”? The game says it in its own voice again.</source>
        <translation>Retirer votre enregistrement de «&#xa0;%1&#xa0;»&#xa0;? Le jeu le dira de nouveau avec sa propre voix.</translation>
    </message>
    <message>
        <source>The game is in %1; this pack speaks %2: its recordings will not be heard.</source>
        <translation>Le jeu est en %1&#xa0;; ce pack parle %2&#xa0;: ses enregistrements ne seront pas entendus.</translation>
    </message>
    <message>
        <source>Remove the chosen picture</source>
        <translation>Retirer l’image choisie</translation>
    </message>
    <message>
        <source>Record the question</source>
        <translation>Enregistrer la question</translation>
    </message>
    <message>
        <source>Stop recording the question</source>
        <translation>Arrêter l’enregistrement de la question</translation>
    </message>
    <message>
        <source>Import the question from a file…</source>
        <translation>Importer la question depuis un fichier…</translation>
    </message>
    <message>
        <source>Listen to the question</source>
        <translation>Écouter la question</translation>
    </message>
    <message>
        <source>Record the sound</source>
        <translation>Enregistrer le son</translation>
    </message>
    <message>
        <source>Stop recording the sound</source>
        <translation>Arrêter l’enregistrement du son</translation>
    </message>
    <message>
        <source>Import the sound from a file…</source>
        <translation>Importer le son depuis un fichier…</translation>
    </message>
    <message>
        <source>Listen to the sound</source>
        <translation>Écouter le son</translation>
    </message>
    <message>
        <source>Record the word</source>
        <translation>Enregistrer le mot</translation>
    </message>
    <message>
        <source>Stop recording the word</source>
        <translation>Arrêter l’enregistrement du mot</translation>
    </message>
    <message>
        <source>Import the word from a file…</source>
        <translation>Importer le mot depuis un fichier…</translation>
    </message>
    <message>
        <source>Listen to the word</source>
        <translation>Écouter le mot</translation>
    </message>
    <message>
        <source>Listen to the chosen sound</source>
        <translation>Écouter le son choisi</translation>
    </message>
    <message>
        <source>Remove the chosen sound</source>
        <translation>Retirer le son choisi</translation>
    </message>
    <message>
        <source>Record the phrase</source>
        <translation>Enregistrer la phrase</translation>
    </message>
    <message>
        <source>Stop recording the phrase</source>
        <translation>Arrêter l’enregistrement de la phrase</translation>
    </message>
    <message>
        <source>Import the phrase from a file…</source>
        <translation>Importer la phrase depuis un fichier…</translation>
    </message>
    <message>
        <source>Listen to your recording of the phrase</source>
        <translation>Écouter votre enregistrement de la phrase</translation>
    </message>
    <message>
        <source>Remove your recording of the phrase</source>
        <translation>Retirer votre enregistrement de la phrase</translation>
    </message>
    <message>
        <source>Recording: speak now, then choose Stop.</source>
        <translation>Enregistrement&#xa0;: parlez maintenant, puis choisissez Arrêter.</translation>
    </message>
</context>
<context>
    <name>PictureMaker</name>
    <message>
        <source>The picture cannot be made: %1</source>
        <translation>L’image ne peut pas être faite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose a part of the picture to keep.</source>
        <translation>Choisissez la partie de l’image à garder.</translation>
    </message>
</context>
<context>
    <name>Recogniser</name>
    <message>
        <source>the English speech model cannot be read</source>
        <translation>le modèle de parole anglais ne peut pas être lu</translation>
    </message>
    <message>
        <source>the English speech model is not installed</source>
        <translation>le modèle de parole anglais n’est pas installé</translation>
    </message>
    <message>
        <source>the spoken answers&apos; dictionary is missing</source>
        <translation>le dictionnaire des réponses parlées manque</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>The sound has no usable format.</source>
        <translation>Le son n’a pas de format utilisable.</translation>
    </message>
    <message>
        <source>Only silence was heard: speak closer to the microphone and try again.</source>
        <translation>Seul du silence a été entendu&#xa0;: parlez plus près du micro et recommencez.</translation>
    </message>
    <message>
        <source>This is not a wave file of 16-bit sound the program can read.</source>
        <translation>Ce n’est pas un fichier WAV en 16 bits que le programme peut lire.</translation>
    </message>
    <message>
        <source>Only noise was heard, no voice: record again in a quieter place, a little closer to the microphone.</source>
        <translation>Seul du bruit a été entendu, pas de voix&#xa0;: enregistrez de nouveau dans un endroit plus calme, un peu plus près du microphone.</translation>
    </message>
    <message>
        <source>Only a click or a knock was heard, no voice: speak a little closer to the microphone and try again.</source>
        <translation>Seul un clic ou un coup a été entendu, pas de voix&#xa0;: parlez un peu plus près du microphone et réessayez.</translation>
    </message>
</context>
<context>
    <name>Scaling</name>
    <message>
        <source>48 to 384</source>
        <translation>48 à 384</translation>
    </message>
    <message>
        <source>0.5 to 4 for each screen</source>
        <translation>0,5 à 4 pour chaque écran</translation>
    </message>
    <message>
        <source>0.5 to 4</source>
        <translation>0,5 à 4</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not used: it accepts %3; the game is drawn at the size that fits the screen</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas utilisé&#xa0;: il accepte %3&#xa0;; le jeu est dessiné à la taille qui tient dans l’écran</translation>
    </message>
    <message>
        <source>%1 would make the windows larger than the screen: the game is drawn at the largest size that fits</source>
        <translation>%1 rendrait les fenêtres plus grandes que l’écran&#xa0;: le jeu est dessiné à la plus grande taille qui y tient</translation>
    </message>
    <message>
        <source>The desktop&apos;s scaling</source>
        <translation>La mise à l’échelle du bureau</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 is a link; it is left alone</source>
        <translation>%1 est un lien&#xa0;; il n’est pas touché</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Save keeps the settings shown for you, in %1.</source>
        <translation>«&#xa0;Enregistrer&#xa0;» garde les réglages affichés pour vous, dans %1.</translation>
    </message>
    <message>
        <source>Vellorin settings</source>
        <translation>Réglages de Vellorin</translation>
    </message>
    <message>
        <source>The game reads these settings each time it starts. Nothing changes until you save; “Try the game” starts it with the settings shown.</source>
        <translation>Le jeu lit ces réglages à chaque démarrage. Rien ne change tant que vous n’enregistrez pas&#xa0;; «&#xa0;Essayer le jeu&#xa0;» le lance avec les réglages affichés.</translation>
    </message>
    <message>
        <source>Start from the defaults</source>
        <translation>Repartir des réglages par défaut</translation>
    </message>
    <message>
        <source>Voice and language</source>
        <translation>Voix et langue</translation>
    </message>
    <message>
        <source>Screen and lock</source>
        <translation>Écran et verrouillage</translation>
    </message>
    <message>
        <source>Without a mouse</source>
        <translation>Sans souris</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Autres réglages</translation>
    </message>
    <message>
        <source>Try the game</source>
        <translation>Essayer le jeu</translation>
    </message>
    <message>
        <source>For every user of this computer</source>
        <translation>Pour tous les utilisateurs de cet ordinateur</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>Le jeu parle</translation>
    </message>
    <message>
        <source>Spoken questions and words, for children who cannot read yet.</source>
        <translation>Questions et mots dits à voix haute, pour les enfants qui ne savent pas encore lire.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>How large the windows are drawn. Automatic picks the largest size that fits the screen well.</source>
        <translation>La taille des fenêtres. Automatique choisit la plus grande qui tient bien dans l’écran.</translation>
    </message>
    <message>
        <source>Fill the whole screen</source>
        <translation>Remplir tout l’écran</translation>
    </message>
    <message>
        <source>The menu and the games fill the screen; %1 switches while playing.</source>
        <translation>Le menu et les jeux remplissent l’écran&#xa0;; %1 bascule pendant le jeu.</translation>
    </message>
    <message>
        <source>Lock the game</source>
        <translation>Verrouiller le jeu</translation>
    </message>
    <message>
        <source>Full screen that a child cannot leave: the close button, Escape and %1 do nothing. To end the game, a parent holds %2 down for two seconds.</source>
        <translation>Plein écran qu’un enfant ne peut pas quitter&#xa0;: le bouton de fermeture, la touche Échappement et %1 sont sans effet. Pour quitter le jeu, un parent maintient %2 enfoncées pendant deux secondes.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of the texts, the words and the voice. Automatic follows the desktop&apos;s language.</source>
        <translation>La langue des textes, des mots et de la voix. Automatique suit la langue du bureau.</translation>
    </message>
    <message>
        <source>Scanning, for one switch</source>
        <translation>Défilement, pour un seul contacteur</translation>
    </message>
    <message>
        <source>The highlight steps by itself over the choices, and any key or click chooses what it is on.</source>
        <translation>La surbrillance passe d’elle-même d’un choix à l’autre, et n’importe quelle touche ou un clic choisit celui où elle se trouve.</translation>
    </message>
    <message>
        <source>Time on each choice</source>
        <translation>Temps sur chaque choix</translation>
    </message>
    <message>
        <source>When scanning, how long the highlight stays on each choice.</source>
        <translation>En défilement, combien de temps la surbrillance reste sur chaque choix.</translation>
    </message>
    <message>
        <source>How many counts up to</source>
        <translation>«&#xa0;Combien&#xa0;?&#xa0;» compte jusqu’à</translation>
    </message>
    <message>
        <source>Only the numbers up to it are shown: 3, then 5, for a child who is starting to count.</source>
        <translation>Seuls les nombres jusque-là sont affichés&#xa0;: 3, puis 5, pour un enfant qui commence à compter.</translation>
    </message>
    <message>
        <source>What is this shows</source>
        <translation>«&#xa0;Qu’est-ce que c’est&#xa0;?&#xa0;» montre</translation>
    </message>
    <message>
        <source>Two pictures to choose from instead of three, for a child new to choosing.</source>
        <translation>Deux images au choix au lieu de trois, pour un enfant qui découvre le choix.</translation>
    </message>
    <message>
        <source>Shape and Color asks for</source>
        <translation>«&#xa0;Formes et couleurs&#xa0;» demande</translation>
    </message>
    <message>
        <source>For a child who knows colors but not yet shapes: the color only, then the shape, then both.</source>
        <translation>Pour un enfant qui connaît les couleurs mais pas encore les formes&#xa0;: la couleur seule, puis la forme, puis les deux.</translation>
    </message>
    <message>
        <source>What sound shows</source>
        <translation>«&#xa0;Quel son&#xa0;?&#xa0;» montre</translation>
    </message>
    <message>
        <source>Two words to choose from instead of three, for a child new to choosing.</source>
        <translation>Deux mots au choix au lieu de trois, pour un enfant qui découvre le choix.</translation>
    </message>
    <message>
        <source>A picture with each word in What sound</source>
        <translation>Une image avec chaque mot dans «&#xa0;Quel son&#xa0;?&#xa0;»</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: the picture of each sound&apos;s thing above its word, chosen like the word.</source>
        <translation>Pour un enfant qui ne sait pas encore lire&#xa0;: l’image de ce qui fait chaque son, au-dessus de son mot, se choisit comme le mot.</translation>
    </message>
    <message>
        <source>Say what a wrong choice was</source>
        <translation>Dire ce qu’était un mauvais choix</translation>
    </message>
    <message>
        <source>After a wrong choice the voice names what was chosen and asks again; silent when the game does not speak.</source>
        <translation>Après un mauvais choix, la voix nomme ce qui a été choisi et repose la question&#xa0;; rien n’est dit quand le jeu ne parle pas.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Following the child, each game starts at its easiest and steps up and down, up to the levels set here. Nothing is kept.</source>
        <translation>En suivant l’enfant, chaque jeu commence au plus facile puis monte et descend, jusqu’aux niveaux réglés ici. Rien n’est gardé.</translation>
    </message>
    <message>
        <source>Hint after a pause</source>
        <translation>Indice après une pause</translation>
    </message>
    <message>
        <source>After this long with nothing chosen, the question is asked again and the right choice gently marked.</source>
        <translation>Après ce temps sans rien choisir, la question est reposée et le bon choix doucement signalé.</translation>
    </message>
    <message>
        <source>Choose by resting the pointer</source>
        <translation>Choisir en laissant reposer le pointeur</translation>
    </message>
    <message>
        <source>For eye gaze or a head mouse: the pointer resting this long on a choice or a button chooses it.</source>
        <translation>Pour le contrôle par le regard ou une souris de tête&#xa0;: le pointeur posé aussi longtemps sur un choix ou un bouton le choisit.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatique (%1)</translation>
    </message>
    <message>
        <source>Automatic (fits the screen)</source>
        <translation>Automatique (selon l’écran)</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>The color only</source>
        <translation>La couleur seule</translation>
    </message>
    <message>
        <source>The shape only</source>
        <translation>La forme seule</translation>
    </message>
    <message>
        <source>The color and the shape</source>
        <translation>La couleur et la forme</translation>
    </message>
    <message>
        <source>Following the child</source>
        <translation>En suivant l’enfant</translation>
    </message>
    <message>
        <source>Fixed at the levels set</source>
        <translation>Fixe, aux niveaux réglés</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>Locked for every user of this computer by the system&apos;s settings (%1): only “For every user of this computer” changes it.</source>
        <translation>Verrouillé pour tous les utilisateurs de cet ordinateur par les réglages du système (%1)&#xa0;: seul «&#xa0;Pour tous les utilisateurs de cet ordinateur&#xa0;» le change.</translation>
    </message>
    <message>
        <source>Locked for every user of this computer by the system&apos;s settings (%1).</source>
        <translation>Verrouillé pour tous les utilisateurs de cet ordinateur par les réglages du système (%1).</translation>
    </message>
    <message>
        <source>Saving replaces %1: choose “Start from the defaults” first.</source>
        <translation>Enregistrer remplace %1&#xa0;: choisissez d’abord «&#xa0;Repartir des réglages par défaut&#xa0;».</translation>
    </message>
    <message>
        <source>Some settings could not be read:</source>
        <translation>Certains réglages n’ont pas pu être lus&#xa0;:</translation>
    </message>
    <message>
        <source>Only an administrator can change the settings of every user (%1): start this program as one, for example with %2.</source>
        <translation>Seul un administrateur peut changer les réglages de tous les utilisateurs (%1)&#xa0;: lancez ce programme en tant qu’administrateur, par exemple avec %2.</translation>
    </message>
    <message>
        <source>Only an administrator can change the settings of every user (%1): start this program as one.</source>
        <translation>Seul un administrateur peut changer les réglages de tous les utilisateurs (%1)&#xa0;: lancez ce programme en tant qu’administrateur.</translation>
    </message>
    <message>
        <source>The settings of every user (%1) cannot be read, so they are not changed here.</source>
        <translation>Les réglages de tous les utilisateurs (%1) sont illisibles&#xa0;: ils ne sont donc pas modifiés ici.</translation>
    </message>
    <message>
        <source>Every setting is back to its default; choose Save to keep them.</source>
        <translation>Chaque réglage est revenu à sa valeur par défaut&#xa0;; choisissez Enregistrer pour les garder.</translation>
    </message>
    <message>
        <source>The game %1 could not be started.</source>
        <translation>Le jeu %1 n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The game has started with the settings shown; nothing is saved.</source>
        <translation>Le jeu est lancé avec les réglages affichés&#xa0;; rien n’est enregistré.</translation>
    </message>
    <message>
        <source>To end it, hold %1 down for two seconds.</source>
        <translation>Pour le quitter, maintenez %1 enfoncées pendant deux secondes.</translation>
    </message>
    <message>
        <source>Not saved: %1 cannot be read (%2).</source>
        <translation>Non enregistré&#xa0;: %1 est illisible (%2).</translation>
    </message>
    <message>
        <source>Not saved: %1 (%2). The file is as it was.</source>
        <translation>Non enregistré&#xa0;: %1 (%2). Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>Saved in %1. The game uses these settings from its next start.</source>
        <translation>Enregistré dans %1. Le jeu utilise ces réglages dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>“For every user of this computer” saves the settings shown in %1; a user&apos;s own saved settings still count, except for the locked ones.</source>
        <translation>«&#xa0;Pour tous les utilisateurs de cet ordinateur&#xa0;» enregistre les réglages affichés dans %1&#xa0;; les réglages que chaque utilisateur a enregistrés comptent toujours, sauf ceux qui sont verrouillés.</translation>
    </message>
    <message>
        <source>Our own recordings</source>
        <translation>Nos propres enregistrements</translation>
    </message>
    <message>
        <source>A pack of the family&apos;s own pictures, sounds and recordings: the game shows its pictures and plays its sounds, and says a phrase in your voice where the pack has it, and in its own voice elsewhere.</source>
        <translation>Un paquet d’images, de sons et d’enregistrements de la famille&#xa0;: le jeu en montre les images et en fait entendre les sons, et dit une phrase avec votre voix là où le paquet l’a, et avec sa propre voix ailleurs.</translation>
    </message>
    <message>
        <source>None: the game&apos;s own voice</source>
        <translation>Aucun&#xa0;: la voix du jeu</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Our pictures</source>
        <translation>Nos images</translation>
    </message>
    <message>
        <source>Our sounds</source>
        <translation>Nos sons</translation>
    </message>
    <message>
        <source>Our voice</source>
        <translation>Notre voix</translation>
    </message>
    <message>
        <source>Our pictures and sounds among the game&apos;s</source>
        <translation>Nos images et nos sons parmi ceux du jeu</translation>
    </message>
    <message>
        <source>On: the pack&apos;s pictures and sounds are mixed with the game&apos;s own; off: only the pack&apos;s.</source>
        <translation>Activé&#xa0;: les images et les sons du pack sont mêlés à ceux du jeu&#xa0;; désactivé&#xa0;: seulement ceux du pack.</translation>
    </message>
    <message>
        <source>%1 has changed since this window read it, perhaps saved from another window.</source>
        <translation>%1 a changé depuis que cette fenêtre l’a lu, peut-être enregistré depuis une autre fenêtre.</translation>
    </message>
    <message>
        <source>Take its values (your changes here are kept), or save yours over the same settings in it.</source>
        <translation>Prenez ses valeurs (vos modifications ici sont gardées), ou enregistrez les vôtres à la place des mêmes réglages.</translation>
    </message>
    <message>
        <source>Take the file&apos;s values</source>
        <translation>Prendre les valeurs du fichier</translation>
    </message>
    <message>
        <source>Save mine</source>
        <translation>Enregistrer les miennes</translation>
    </message>
    <message>
        <source>The values of %1 are shown, with your changes; choose Save to keep them.</source>
        <translation>Les valeurs de %1 sont affichées, avec vos modifications&#xa0;; choisissez Enregistrer pour les garder.</translation>
    </message>
    <message>
        <source>Some settings are changed and not saved.</source>
        <translation>Des réglages sont modifiés et pas enregistrés.</translation>
    </message>
    <message>
        <source>Save them for you before the window closes?</source>
        <translation>Les enregistrer pour vous avant de fermer la fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>The game is in %1; this pack speaks %2: its recordings will not be heard.</source>
        <translation>Le jeu est en %1&#xa0;; ce pack parle %2&#xa0;: ses enregistrements ne seront pas entendus.</translation>
    </message>
    <message>
        <source>Answer by voice</source>
        <translation>Répondre à voix haute</translation>
    </message>
    <message>
        <source>In English, each game shows a microphone button: after a press (or the M key) the child may say the answer. The microphone listens only then, and nothing heard is kept.</source>
        <translation>En anglais, chaque jeu montre un bouton microphone&#xa0;: après un appui (ou la touche M), l’enfant peut dire la réponse. Le microphone n’écoute qu’à ce moment, et rien de ce qui est entendu n’est gardé.</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 de plus.</translation>
    </message>
</context>
<context>
    <name>SoundChannel</name>
    <message>
        <source>it is not a wave file that can be played</source>
        <translation>ce n’est pas un fichier WAV lisible</translation>
    </message>
    <message>
        <source>its format is not one the game plays (%1 Hz, %2 channels, %3 bits)</source>
        <translation>son format n’est pas lu par le jeu (%1 Hz, %2 canaux, %3 bits)</translation>
    </message>
    <message>
        <source>the sound is longer than %1 minutes</source>
        <translation>le son dure plus de %1 minutes</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>aucune banque de sons General MIDI n’est installée</translation>
    </message>
    <message>
        <source>the soundfont %1 cannot be loaded</source>
        <translation>la banque de sons %1 ne peut pas être chargée</translation>
    </message>
    <message>
        <source>The sound library is missing: %1; the game plays without sound</source>
        <translation>La bibliothèque audio manque&#xa0;: %1&#xa0;; le jeu continue sans le son</translation>
    </message>
    <message>
        <source>No sound device could be opened (%1); the game plays without sound</source>
        <translation>Aucun périphérique audio n’a pu être ouvert (%1)&#xa0;; le jeu continue sans le son</translation>
    </message>
    <message>
        <source>Cannot open a sound: no file is named</source>
        <translation>Impossible d’ouvrir un son&#xa0;: aucun fichier n’est indiqué</translation>
    </message>
    <message>
        <source>not a sound file the game can play</source>
        <translation>ce n’est pas un fichier son que le jeu peut lire</translation>
    </message>
    <message>
        <source>the music device is in use</source>
        <translation>le périphérique de musique est déjà utilisé</translation>
    </message>
    <message>
        <source>it is not a MIDI file</source>
        <translation>ce n’est pas un fichier MIDI</translation>
    </message>
    <message>
        <source>it is not a wave file that can be played (%1)</source>
        <translation>ce n’est pas un fichier WAV lisible (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Aucun périphérique MCI ouvert</translation>
    </message>
    <message>
        <source>Cannot play %1: it is not a MIDI file that can be played</source>
        <translation>Impossible de jouer %1&#xa0;: ce n’est pas un fichier MIDI lisible</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <translation>Impossible de jouer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The sound library is missing: %1</source>
        <translation>La bibliothèque de son est absente&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound library could not start.</source>
        <translation>La bibliothèque de son n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The sound library cannot read this file (%1).</source>
        <translation>La bibliothèque de son ne peut pas lire ce fichier (%1).</translation>
    </message>
    <message>
        <source>The sound library gave a format it cannot use.</source>
        <translation>La bibliothèque de son a rendu un format inutilisable.</translation>
    </message>
</context>
<context>
    <name>SoundImport</name>
    <message>
        <source>This is not a wave file of a kind the program can read.</source>
        <translation>Ce n’est pas un fichier WAV d’un type que le programme sait lire.</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 ne peut pas être utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a sound the program can read: choose another file. (%2)</source>
        <translation>%1 n’est pas un son que le programme sait lire&#xa0;: choisissez un autre fichier. (%2)</translation>
    </message>
</context>
<context>
    <name>SquareChooser</name>
    <message>
        <source>The part of the picture kept</source>
        <translation>La partie de l’image gardée</translation>
    </message>
    <message>
        <source>The arrow keys move the square, + and - make it larger or smaller.</source>
        <translation>Les flèches déplacent le carré, + et - l’agrandissent ou le réduisent.</translation>
    </message>
    <message>
        <source>A square of %1 pixels, %2 from the left and %3 from the top. The arrow keys move it, + and - make it larger or smaller.</source>
        <translation>Un carré de %1&#xa0;pixels, à %2 du bord gauche et %3 du haut. Les flèches le déplacent, + et - l’agrandissent ou le réduisent.</translation>
    </message>
</context>
<context>
    <name>TADODataSet</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 est endommagé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot perform this operation on an open dataset</source>
        <translation>Impossible d’effectuer cette opération sur un jeu de données ouvert</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <source>the database library is missing: %1</source>
        <translation>la bibliothèque de base de données manque&#xa0;: %1</translation>
    </message>
    <message>
        <source>the database library refused the password</source>
        <translation>la bibliothèque de base de données a refusé le mot de passe</translation>
    </message>
    <message>
        <source>the password in %1 does not open it, or it is damaged</source>
        <translation>le mot de passe de %1 ne l’ouvre pas, ou il est endommagé</translation>
    </message>
    <message>
        <source>part of it cannot be read</source>
        <translation>une partie est illisible</translation>
    </message>
    <message>
        <source>the database library refused to read it</source>
        <translation>la bibliothèque de base de données refuse de le lire</translation>
    </message>
    <message>
        <source>Cannot open a lookup in %1 before it is given a key</source>
        <translation>Impossible d’ouvrir une recherche dans %1 avant de lui donner une clé</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>%1 has no database password</source>
        <translation>%1 n’a pas de mot de passe de base de données</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it has no table %1</source>
        <translation>il n’a pas de table %1</translation>
    </message>
    <message>
        <source>its table %1 has the wrong columns</source>
        <translation>sa table %1 n’a pas les bonnes colonnes</translation>
    </message>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Impossible d’effectuer cette opération sur un jeu de données fermé</translation>
    </message>
    <message>
        <source>%1 has no column %2 in table %3</source>
        <translation>%1 n’a pas de colonne %2 dans la table %3</translation>
    </message>
    <message>
        <source>it has no word for %1 in table %2</source>
        <translation>il n’a pas de mot pour %1 dans la table %2</translation>
    </message>
</context>
<context>
    <name>TAniGIF</name>
    <message>
        <source>the picture is too large</source>
        <translation>l’image est trop grande</translation>
    </message>
    <message>
        <source>it is not a picture the game can show</source>
        <translation>ce n’est pas une image que le jeu peut afficher</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Tform_howmany</name>
    <message>
        <source>How many apples?</source>
        <translation>Combien de pommes&#xa0;?</translation>
    </message>
    <message>
        <source>How many mugs?</source>
        <translation>Combien de tasses&#xa0;?</translation>
    </message>
    <message>
        <source>How many fish?</source>
        <translation>Combien de poissons&#xa0;?</translation>
    </message>
    <message>
        <source>How many flowers?</source>
        <translation>Combien de fleurs&#xa0;?</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>pomme</translation>
    </message>
    <message>
        <source>mug</source>
        <translation>tasse</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>poisson</translation>
    </message>
    <message>
        <source>flower</source>
        <translation>fleur</translation>
    </message>
</context>
<context>
    <name>Tform_main</name>
    <message>
        <source>How many</source>
        <translation>Combien&#xa0;?</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Enhance the recognition </source>
        <translation>Apprendre à</translation>
    </message>
    <message>
        <source>ability of  the number</source>
        <translation>reconnaître les nombres</translation>
    </message>
    <message>
        <source>What is this</source>
        <translation>C’est quoi&#xa0;?</translation>
    </message>
    <message>
        <source>50 kinds of ordinary things</source>
        <translation>50 objets du quotidien</translation>
    </message>
    <message>
        <source>Color&amp;&amp;Shape</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>5 kinds of shape ,7 kinds </source>
        <translation>5 formes et</translation>
    </message>
    <message>
        <source>of color</source>
        <translation>7 couleurs</translation>
    </message>
    <message>
        <source>What sound</source>
        <translation>Quel son&#xa0;?</translation>
    </message>
    <message>
        <source>37 kinds of sound</source>
        <translation>37 sons</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Music 1</source>
        <translation>Musique 1</translation>
    </message>
    <message>
        <source>Music 2</source>
        <translation>Musique 2</translation>
    </message>
    <message>
        <source>Music 3</source>
        <translation>Musique 3</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Sans musique</translation>
    </message>
    <message>
        <source>Learning games for ages 3 to 6</source>
        <translation>Jeux éducatifs de 3 à 6 ans</translation>
    </message>
    <message>
        <source>Click the banner</source>
        <translation>Clique sur la bannière</translation>
    </message>
    <message>
        <source>Vellorin 1.0</source>
        <translation>Vellorin 1.0</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Tform_sac</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>elliptoid</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Color  :</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Shape :</source>
        <translation>Forme&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Tform_ws</name>
    <message>
        <source>Press to hear again</source>
        <translation>Appuie pour réécouter</translation>
    </message>
    <message>
        <source>Hear the sound again</source>
        <translation>Réécouter le son</translation>
    </message>
</context>
<context>
    <name>VoiceButton</name>
    <message>
        <source> The game goes on without answering by voice.</source>
        <translation> Le jeu continue sans la réponse à voix haute.</translation>
    </message>
    <message>
        <source>Answer by voice</source>
        <translation>Répondre à voix haute</translation>
    </message>
    <message>
        <source>Answer by voice (M)</source>
        <translation>Répondre à voix haute (M)</translation>
    </message>
</context>
<context>
    <name>VoiceChannel</name>
    <message>
        <source>; the game goes on without that voice</source>
        <translation>&#xa0;; le jeu continue sans cette voix</translation>
    </message>
</context>
<context>
    <name>packwriter</name>
    <message>
        <source>A pack&apos;s name may hold letters, digits, dashes, underscores and dots.</source>
        <translation>Le nom d’un paquet peut contenir des lettres, des chiffres, des tirets, des soulignés et des points.</translation>
    </message>
    <message>
        <source>The game has no such language.</source>
        <translation>Le jeu n’a pas cette langue.</translation>
    </message>
    <message>
        <source>The game says no such phrase.</source>
        <translation>Le jeu ne dit pas cette phrase.</translation>
    </message>
    <message>
        <source>The pack&apos;s folder is a link; it is left alone.</source>
        <translation>Le dossier du paquet est un lien&#xa0;; il n’est pas touché.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be taken away.</source>
        <translation>%1 ne peut pas être retiré.</translation>
    </message>
    <message>
        <source>Write the word the child will read.</source>
        <translation>Écrivez le mot que l’enfant lira.</translation>
    </message>
    <message>
        <source>The word may be at most %1 letters long.</source>
        <translation>Le mot peut avoir au plus %1 lettres.</translation>
    </message>
    <message>
        <source>The word must fit on one line.</source>
        <translation>Le mot doit tenir sur une ligne.</translation>
    </message>
    <message>
        <source>%1 in the pack is a link; it is left alone.</source>
        <translation>%1 dans le paquet est un lien&#xa0;; il n’est pas touché.</translation>
    </message>
    <message>
        <source>The game&apos;s settings give no database password.</source>
        <translation>Les réglages du jeu ne donnent pas de mot de passe pour la base de données.</translation>
    </message>
    <message>
        <source>The recording of the word cannot be used: %1</source>
        <translation>L’enregistrement du mot ne peut pas être utilisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The pack has no such thing.</source>
        <translation>Le paquet ne contient rien de tel.</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1</source>
        <translation>Le son ne peut pas être utilisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 in the pack is not a folder; it is left alone.</source>
        <translation>%1 dans le pack n’est pas un dossier&#xa0;; il n’est pas touché.</translation>
    </message>
    <message>
        <source>%1 in the pack is not a plain file; it is left alone.</source>
        <translation>%1 dans le pack n’est pas un fichier ordinaire&#xa0;; il n’est pas touché.</translation>
    </message>
</context>
</TS>
