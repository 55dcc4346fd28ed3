<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Capture</name>
    <message>
        <source>The computer&apos;s sound cannot be used (%1).</source>
        <translation>Der Ton des Computers kann nicht benutzt werden (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Es wurde kein Mikrofon gefunden.</translation>
    </message>
    <message>
        <source>The microphone cannot be opened (%1).</source>
        <translation>Das Mikrofon kann nicht geöffnet werden (%1).</translation>
    </message>
</context>
<context>
    <name>ContentFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the file is larger than %1 KB</source>
        <translation>die Datei ist größer als %1 KB</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei ist nicht lesbar</translation>
    </message>
</context>
<context>
    <name>ContentRoot</name>
    <message>
        <source>Cannot enter the game folder %1</source>
        <translation>Der Spielordner %1 kann nicht geöffnet werden</translation>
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
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>Hear again</source>
        <translation>Noch einmal hören</translation>
    </message>
    <message>
        <source>How many game</source>
        <translation>Wie viele?</translation>
    </message>
    <message>
        <source>Vellorin . HowMany 1.0</source>
        <translation>Vellorin . Wie viele 1.0</translation>
    </message>
    <message>
        <source>Shape and Color</source>
        <translation>Formen und Farben</translation>
    </message>
    <message>
        <source>Vellorin . Shape and Color 1.0</source>
        <translation>Vellorin . Formen und Farben 1.0</translation>
    </message>
    <message>
        <source>What is this</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>Vellorin . What is this 1.0</source>
        <translation>Vellorin . Was ist das 1.0</translation>
    </message>
    <message>
        <source>What sound</source>
        <translation>Welches Geräusch?</translation>
    </message>
    <message>
        <source>Vellorin . What sound 1.0</source>
        <translation>Vellorin . Welches Geräusch 1.0</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>again</source>
        <translation>noch einmal</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>The home page &quot;%1&quot; is not opened: only web addresses and web pages in the game folder are allowed</source>
        <translation>Die Startseite „%1“ wird nicht geöffnet: erlaubt sind nur Webadressen und Webseiten im Spielordner</translation>
    </message>
    <message>
        <source>%1 names no home page</source>
        <translation>%1 nennt keine Startseite</translation>
    </message>
    <message>
        <source>The home page in %1 is not opened: it is longer than %2 characters</source>
        <translation>Die Startseite in %1 wird nicht geöffnet: sie ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>Cannot open the home page %1: no such file</source>
        <translation>Die Startseite %1 kann nicht geöffnet werden: die Datei fehlt</translation>
    </message>
    <message>
        <source>Cannot open the home page %1: no program to show it</source>
        <translation>Die Startseite %1 kann nicht geöffnet werden: kein Programm kann sie anzeigen</translation>
    </message>
</context>
<context>
    <name>LateLibrary</name>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message>
        <source>%1 cannot be loaded (%2)</source>
        <translation>%1 kann nicht geladen werden (%2)</translation>
    </message>
    <message>
        <source>%1 has no function %2</source>
        <translation>%1 hat keine Funktion %2</translation>
    </message>
</context>
<context>
    <name>MicrophoneTry</name>
    <message>
        <source>Try the microphone</source>
        <translation>Mikrofon ausprobieren</translation>
    </message>
    <message>
        <source>Say a number from one to ten, in English, as a child would.</source>
        <translation>Sagen Sie eine Zahl von eins bis zehn auf Englisch, wie ein Kind es täte.</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Pegel des Mikrofons</translation>
    </message>
    <message>
        <source>Answering by voice cannot be used: %1</source>
        <translation>Das Antworten mit der Stimme kann nicht benutzt werden: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Listening: say a number from one to ten.</source>
        <translation>Es wird zugehört: Sagen Sie eine Zahl von eins bis zehn.</translation>
    </message>
    <message>
        <source>Listening done…</source>
        <translation>Zuhören beendet…</translation>
    </message>
    <message>
        <source>Heard: %1</source>
        <translation>Gehört: %1</translation>
    </message>
    <message>
        <source>Not sure enough (it sounded like &quot;%1&quot;): the game would ask again.</source>
        <translation>Nicht sicher genug (es klang wie „%1“): Das Spiel würde noch einmal fragen.</translation>
    </message>
    <message>
        <source>Nothing understood: the game would ask again.</source>
        <translation>Nichts verstanden: Das Spiel würde noch einmal fragen.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1 &quot;%2&quot; is not understood: it accepts %3; %4 is used</source>
        <translation>%1 „%2“ wird nicht verstanden: erlaubt ist %3; %4 wird verwendet</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on oder off</translation>
    </message>
    <message>
        <source>auto or a size from 0.5 to 4 in steps of 0.25</source>
        <translation>auto oder eine Größe von 0.5 bis 4 in Schritten von 0.25</translation>
    </message>
    <message>
        <source>auto or one of %1 (a locale name such as fr_FR too)</source>
        <translation>auto oder eines von %1 (auch ein Name wie de_DE)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 5</source>
        <translation>eine ganze Zahl von 1 bis 5</translation>
    </message>
    <message>
        <source>The option --%1</source>
        <translation>Die Option --%1</translation>
    </message>
    <message>
        <source>Cannot read vellorin.ini: %1; the settings in it keep their defaults, and &quot;%2&quot; and &quot;%3&quot; cannot be played without the database password it holds</source>
        <translation>vellorin.ini kann nicht gelesen werden: %1; seine Einstellungen behalten ihren Standardwert, und „%2“ und „%3“ können ohne das Datenbank-Passwort darin nicht gespielt werden</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini&apos;s [%2] (line %3) is not a setting: maybe you meant %4</source>
        <translation>%1 im Abschnitt [%2] von vellorin.ini (Zeile %3) ist keine Einstellung: vielleicht ist %4 gemeint</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not understood: Vellorin takes only its options, which vellorin --help lists</source>
        <translation>„%1“ wird nicht verstanden: Vellorin nimmt nur seine Optionen, die vellorin --help auflistet</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: maybe you meant --%2</source>
        <translation>Unbekannte Option „%1“: vielleicht ist --%2 gemeint</translation>
    </message>
    <message>
        <source>The option --%1 needs a value: %2</source>
        <translation>Die Option --%1 braucht einen Wert: %2</translation>
    </message>
    <message>
        <source>The game cannot be drawn at %1 with this Qt library; it is drawn at its own size</source>
        <translation>Das Spiel kann mit dieser Qt-Bibliothek nicht in %1 gezeichnet werden; es wird in seiner eigenen Größe gezeichnet</translation>
    </message>
    <message>
        <source>3, 5 or 10</source>
        <translation>3, 5 oder 10</translation>
    </message>
    <message>
        <source>2 or 3</source>
        <translation>2 oder 3</translation>
    </message>
    <message>
        <source>color, shape or both</source>
        <translation>color, shape oder both</translation>
    </message>
    <message>
        <source>fixed or auto</source>
        <translation>fixed oder auto</translation>
    </message>
    <message>
        <source>off or a whole number from %1 to %2</source>
        <translation>off oder eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; the settings in it are not used</source>
        <translation>%1 kann nicht gelesen werden: %2; seine Einstellungen werden nicht verwendet</translation>
    </message>
    <message>
        <source>[%1] in %2 is not used: only the vellorin.ini shipped with the game sets it</source>
        <translation>[%1] in %2 wird nicht verwendet: nur die mit dem Spiel gelieferte vellorin.ini legt es fest</translation>
    </message>
    <message>
        <source>none or the name of a pack&apos;s folder (letters, digits, dashes, underscores and dots)</source>
        <translation>none oder der Name des Ordners eines Pakets (Buchstaben, Ziffern, Bindestriche, Unterstriche und Punkte)</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini (line %2) is outside a section: it belongs under [play]</source>
        <translation>%1 steht in vellorin.ini (Zeile %2) außerhalb eines Abschnitts: es gehört unter [play]</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini (line %2) is outside a section</source>
        <translation>%1 steht in vellorin.ini (Zeile %2) außerhalb eines Abschnitts</translation>
    </message>
    <message>
        <source>The section [%1] in vellorin.ini (line %2) is not known</source>
        <translation>Der Abschnitt [%1] in vellorin.ini (Zeile %2) ist unbekannt</translation>
    </message>
    <message>
        <source>The section [%1] in vellorin.ini (line %2) is not known: maybe you meant [%3]</source>
        <translation>Der Abschnitt [%1] in vellorin.ini (Zeile %2) ist unbekannt: vielleicht ist [%3] gemeint</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini&apos;s [%2] (line %3) is not a setting</source>
        <translation>%1 im Abschnitt [%2] von vellorin.ini (Zeile %3) ist keine Einstellung</translation>
    </message>
    <message>
        <source>The setting %1 in vellorin.ini,</source>
        <translation>Die Einstellung %1 in vellorin.ini,</translation>
    </message>
    <message>
        <source>Line %1 of vellorin.ini, &quot;%2&quot;, is not understood: a section is written [name]</source>
        <translation>Zeile %1 von vellorin.ini, „%2“, wird nicht verstanden: ein Abschnitt wird [Name] geschrieben</translation>
    </message>
    <message>
        <source>Line %1 of vellorin.ini, &quot;%2&quot;, is not understood: a setting is written name=value, such as %3=%4</source>
        <translation>Zeile %1 von vellorin.ini, „%2“, wird nicht verstanden: eine Einstellung wird Name=Wert geschrieben, etwa %3=%4</translation>
    </message>
    <message>
        <source>vellorin.ini has %1 more lines that are not settings</source>
        <translation>vellorin.ini hat %1 weitere Zeilen, die keine Einstellungen sind</translation>
    </message>
    <message>
        <source>Line %1 of vellorin.ini, &quot;%2&quot;, is not understood: a setting is written name=value</source>
        <translation>Zeile %1 von vellorin.ini, „%2“, wird nicht verstanden: eine Einstellung wird Name=Wert geschrieben</translation>
    </message>
    <message>
        <source>Answering by voice (%1) is off: %2</source>
        <translation>Das Antworten mit der Stimme (%1) ist aus: %2</translation>
    </message>
    <message>
        <source>Answering by voice (%1) is English only: in this language nothing listens</source>
        <translation>Das Antworten mit der Stimme (%1) gibt es nur auf Englisch: In dieser Sprache hört nichts zu</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>The pack %1 is not a folder; the game&apos;s own pictures, sounds and voice are used</source>
        <translation>Das Paket %1 ist kein Ordner; die Bilder, Klänge und die Stimme des Spiels werden verwendet</translation>
    </message>
    <message>
        <source>There is no pack &quot;%1&quot; in %2; the game&apos;s own pictures, sounds and voice are used</source>
        <translation>Es gibt kein Paket „%1“ in %2; die Bilder, Klänge und die Stimme des Spiels werden verwendet</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; the pack&apos;s recordings are not used, as its language is not known</source>
        <translation>%1 kann nicht gelesen werden: %2; die Aufnahmen des Pakets werden nicht verwendet, da seine Sprache nicht bekannt ist</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 has no word for its thing %2; it is left out</source>
        <translation>%1 hat kein Wort für sein Ding %2; es wird weggelassen</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 Bild</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 Geräusch</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 Geräusche</translation>
    </message>
    <message>
        <source>The pack %1 has %2; %3 needs %4</source>
        <translation>Das Paket %1 hat %2; %3 braucht %4</translation>
    </message>
    <message numerus="yes">
        <source>%1 has no word for %n of its things (%2 and others); they are left out</source>
        <translation>
            <numerusform>%1 hat für %n seiner Dinge kein Wort (%2 und andere); es wird weggelassen</numerusform>
            <numerusform>%1 hat für %n seiner Dinge kein Wort (%2 und andere); sie werden weggelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pack&apos;s files are missing (%1 and others); their things are left out</source>
        <translation>
            <numerusform>%n Datei des Pakets fehlt (%1 und andere); ihr Ding wird weggelassen</numerusform>
            <numerusform>%n Dateien des Pakets fehlen (%1 und andere); ihre Dinge werden weggelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more of the pack&apos;s files cannot be used; their things are left out</source>
        <translation>
            <numerusform>%n weitere Datei des Pakets kann nicht benutzt werden; ihr Ding wird weggelassen</numerusform>
            <numerusform>%n weitere Dateien des Pakets können nicht benutzt werden; ihre Dinge werden weggelassen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PackDatabase</name>
    <message>
        <source>The pack&apos;s list of pictures and sounds (%1) cannot be read: it is damaged, or was made for another copy of the game.</source>
        <translation>Die Liste der Bilder und Klänge des Pakets (%1) kann nicht gelesen werden: Sie ist beschädigt oder wurde für eine andere Kopie des Spiels angelegt.</translation>
    </message>
    <message>
        <source>The pack&apos;s list of pictures and sounds (%1) cannot be written.</source>
        <translation>Die Liste der Bilder und Klänge des Pakets (%1) kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PackPages</name>
    <message>
        <source>Loudness</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is too long for a recording.</source>
        <translation>%1 ist für eine Aufnahme zu lang.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>No microphone: %1 Recordings can still be imported from wave files.</source>
        <translation>Kein Mikrofon: %1 Aufnahmen können weiterhin aus Tondateien importiert werden.</translation>
    </message>
    <message>
        <source>The family&apos;s pack</source>
        <translation>Das Paket der Familie</translation>
    </message>
    <message>
        <source>Name of the new pack</source>
        <translation>Name des neuen Pakets</translation>
    </message>
    <message>
        <source>Its language</source>
        <translation>Seine Sprache</translation>
    </message>
    <message>
        <source>Make the pack</source>
        <translation>Paket anlegen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New pack…</source>
        <translation>Neues Paket…</translation>
    </message>
    <message>
        <source>A pack&apos;s name is one word of letters, digits, &apos;-&apos;, &apos;_&apos; and &apos;.&apos;, at most 64 characters.</source>
        <translation>Der Name eines Pakets ist ein Wort aus Buchstaben, Ziffern, Bindestrich, Unterstrich und Punkt, höchstens 64 Zeichen lang.</translation>
    </message>
    <message>
        <source>The pack “%1” is written with its first recording, picture or sound.</source>
        <translation>Das Paket „%1“ wird mit seiner ersten Aufnahme, seinem ersten Bild oder Geräusch geschrieben.</translation>
    </message>
    <message>
        <source>%1 is not a picture this program can read.</source>
        <translation>%1 ist kein Bild, das dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>%1 is too large a picture (%2 by %3 pixels).</source>
        <translation>%1 ist ein zu großes Bild (%2 mal %3 Pixel).</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2).</source>
        <translation>%1 kann nicht als Bild gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Add a picture…</source>
        <translation>Ein Bild hinzufügen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Drag the square over the part to keep; its corner or the mouse wheel makes it larger or smaller.</source>
        <translation>Ziehen Sie das Quadrat über den Teil, der bleiben soll; seine Ecke oder das Mausrad macht es größer oder kleiner.</translation>
    </message>
    <message>
        <source>Its word</source>
        <translation>Sein Wort</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The pack&apos;s pictures cannot be read: %1</source>
        <translation>Die Bilder des Pakets können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Ein Bild öffnen</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Type the picture&apos;s word and record it first.</source>
        <translation>Tippen Sie zuerst das Wort des Bildes ein und nehmen Sie es auf.</translation>
    </message>
    <message>
        <source>“%1” was not added: %2</source>
        <translation>„%1“ wurde nicht hinzugefügt: %2</translation>
    </message>
    <message>
        <source>“%1” is added.</source>
        <translation>„%1“ ist hinzugefügt.</translation>
    </message>
    <message>
        <source>“%1” was not removed: %2</source>
        <translation>„%1“ wurde nicht entfernt: %2</translation>
    </message>
    <message>
        <source>“%1” is removed.</source>
        <translation>„%1“ ist entfernt.</translation>
    </message>
    <message>
        <source>The word, in your voice</source>
        <translation>Das Wort, mit Ihrer Stimme</translation>
    </message>
    <message>
        <source>The question “Where is …?”, if you like</source>
        <translation>Die Frage „Wo ist …?“, wenn Sie möchten</translation>
    </message>
    <message>
        <source>The sound</source>
        <translation>Das Geräusch</translation>
    </message>
    <message>
        <source>Import a file…</source>
        <translation>Eine Datei importieren…</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Recorded: %1 seconds.</source>
        <translation>Aufgenommen: %1 Sekunden.</translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <translation>Noch nichts aufgenommen.</translation>
    </message>
    <message>
        <source>Open a recording</source>
        <translation>Eine Aufnahme öffnen</translation>
    </message>
    <message>
        <source>Wave files (%1)</source>
        <translation>Tondateien (%1)</translation>
    </message>
    <message>
        <source>Add a sound…</source>
        <translation>Ein Geräusch hinzufügen…</translation>
    </message>
    <message>
        <source>The pack&apos;s sounds cannot be read: %1</source>
        <translation>Die Geräusche des Pakets können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Record the sound, then type its word and record it first.</source>
        <translation>Nehmen Sie zuerst das Geräusch auf, tippen Sie dann sein Wort ein und nehmen Sie es auf.</translation>
    </message>
    <message>
        <source>What the game says</source>
        <translation>Was das Spiel sagt</translation>
    </message>
    <message>
        <source>Your recording</source>
        <translation>Ihre Aufnahme</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Saved in your voice: “%1”.</source>
        <translation>Mit Ihrer Stimme gespeichert: „%1“.</translation>
    </message>
    <message>
        <source>Not removed: %1</source>
        <translation>Nicht entfernt: %1</translation>
    </message>
    <message>
        <source>Removed: the game says “%1” in its own voice again.</source>
        <translation>Entfernt: das Spiel sagt „%1“ wieder mit seiner eigenen Stimme.</translation>
    </message>
    <message>
        <source>Choose a phrase, then Record: what you say replaces the game&apos;s voice for it, in %1.</source>
        <translation>Wählen Sie einen Satz, dann Aufnehmen: was Sie sagen, ersetzt dafür die Stimme des Spiels, auf %1.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Das Menü</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Wie viele?</translation>
    </message>
    <message>
        <source>What is this</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>Shape and Color</source>
        <translation>Formen und Farben</translation>
    </message>
    <message>
        <source>What sound</source>
        <translation>Welches Geräusch?</translation>
    </message>
    <message>
        <source>Praise</source>
        <translation>Lob</translation>
    </message>
    <message>
        <source>Kind words after a wrong choice</source>
        <translation>Freundliche Worte nach einer falschen Wahl</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>Geräusche (%1)</translation>
    </message>
    <message>
        <source>Remove the picture “%1”?</source>
        <translation>Das Bild „%1“ entfernen?</translation>
    </message>
    <message>
        <source>Remove the sound “%1”?</source>
        <translation>Den Klang „%1“ entfernen?</translation>
    </message>
    <message>
        <source>Remove the picture “%1” and its recording?</source>
        <translation>Das Bild „%1“ und seine Aufnahme entfernen?</translation>
    </message>
    <message>
        <source>Remove the sound “%1” and its recording?</source>
        <translation>Den Klang „%1“ und seine Aufnahme entfernen?</translation>
    </message>
    <message>
        <source>Remove the picture “%1” and its %2 recordings?</source>
        <translation>Das Bild „%1“ und seine %2 Aufnahmen entfernen?</translation>
    </message>
    <message>
        <source>Remove the sound “%1” and its %2 recordings?</source>
        <translation>Den Klang „%1“ und seine %2 Aufnahmen entfernen?</translation>
    </message>
    <message>
        <source>It cannot be brought back.</source>
        <translation>Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Remove your recording of “%1”? The game says it in its own voice again.</source>
        <translation>Ihre Aufnahme von „%1“ entfernen? Das Spiel sagt es dann wieder mit seiner eigenen Stimme.</translation>
    </message>
    <message>
        <source>The game is in %1; this pack speaks %2: its recordings will not be heard.</source>
        <translation>Das Spiel ist auf %1; dieses Paket spricht %2: Seine Aufnahmen werden nicht zu hören sein.</translation>
    </message>
    <message>
        <source>Remove the chosen picture</source>
        <translation>Das gewählte Bild entfernen</translation>
    </message>
    <message>
        <source>Record the question</source>
        <translation>Die Frage aufnehmen</translation>
    </message>
    <message>
        <source>Stop recording the question</source>
        <translation>Die Aufnahme der Frage beenden</translation>
    </message>
    <message>
        <source>Import the question from a file…</source>
        <translation>Die Frage aus einer Datei importieren…</translation>
    </message>
    <message>
        <source>Listen to the question</source>
        <translation>Die Frage anhören</translation>
    </message>
    <message>
        <source>Record the sound</source>
        <translation>Den Klang aufnehmen</translation>
    </message>
    <message>
        <source>Stop recording the sound</source>
        <translation>Die Aufnahme des Klangs beenden</translation>
    </message>
    <message>
        <source>Import the sound from a file…</source>
        <translation>Den Klang aus einer Datei importieren…</translation>
    </message>
    <message>
        <source>Listen to the sound</source>
        <translation>Den Klang anhören</translation>
    </message>
    <message>
        <source>Record the word</source>
        <translation>Das Wort aufnehmen</translation>
    </message>
    <message>
        <source>Stop recording the word</source>
        <translation>Die Aufnahme des Worts beenden</translation>
    </message>
    <message>
        <source>Import the word from a file…</source>
        <translation>Das Wort aus einer Datei importieren…</translation>
    </message>
    <message>
        <source>Listen to the word</source>
        <translation>Das Wort anhören</translation>
    </message>
    <message>
        <source>Listen to the chosen sound</source>
        <translation>Den gewählten Klang anhören</translation>
    </message>
    <message>
        <source>Remove the chosen sound</source>
        <translation>Den gewählten Klang entfernen</translation>
    </message>
    <message>
        <source>Record the phrase</source>
        <translation>Den Satz aufnehmen</translation>
    </message>
    <message>
        <source>Stop recording the phrase</source>
        <translation>Die Aufnahme des Satzes beenden</translation>
    </message>
    <message>
        <source>Import the phrase from a file…</source>
        <translation>Den Satz aus einer Datei importieren…</translation>
    </message>
    <message>
        <source>Listen to your recording of the phrase</source>
        <translation>Ihre Aufnahme des Satzes anhören</translation>
    </message>
    <message>
        <source>Remove your recording of the phrase</source>
        <translation>Ihre Aufnahme des Satzes entfernen</translation>
    </message>
    <message>
        <source>Recording: speak now, then choose Stop.</source>
        <translation>Aufnahme: Sprechen Sie jetzt und wählen Sie dann Anhalten.</translation>
    </message>
</context>
<context>
    <name>PictureMaker</name>
    <message>
        <source>The picture cannot be made: %1</source>
        <translation>Das Bild kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Choose a part of the picture to keep.</source>
        <translation>Wählen Sie den Teil des Bildes, der bleiben soll.</translation>
    </message>
</context>
<context>
    <name>Recogniser</name>
    <message>
        <source>the English speech model cannot be read</source>
        <translation>das englische Sprachmodell kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the English speech model is not installed</source>
        <translation>das englische Sprachmodell ist nicht installiert</translation>
    </message>
    <message>
        <source>the spoken answers&apos; dictionary is missing</source>
        <translation>das Wörterbuch der gesprochenen Antworten fehlt</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>The sound has no usable format.</source>
        <translation>Der Klang hat kein brauchbares Format.</translation>
    </message>
    <message>
        <source>Only silence was heard: speak closer to the microphone and try again.</source>
        <translation>Es war nur Stille zu hören: Sprechen Sie näher am Mikrofon und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>This is not a wave file of 16-bit sound the program can read.</source>
        <translation>Das ist keine WAV-Datei in 16 Bit, die das Programm lesen kann.</translation>
    </message>
    <message>
        <source>Only noise was heard, no voice: record again in a quieter place, a little closer to the microphone.</source>
        <translation>Es war nur Rauschen zu hören, keine Stimme: Nehmen Sie noch einmal an einem ruhigeren Ort auf, etwas näher am Mikrofon.</translation>
    </message>
    <message>
        <source>Only a click or a knock was heard, no voice: speak a little closer to the microphone and try again.</source>
        <translation>Es war nur ein Klicken oder Klopfen zu hören, keine Stimme: Sprechen Sie etwas näher am Mikrofon und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>Scaling</name>
    <message>
        <source>48 to 384</source>
        <translation>48 bis 384</translation>
    </message>
    <message>
        <source>0.5 to 4 for each screen</source>
        <translation>0.5 bis 4 für jeden Bildschirm</translation>
    </message>
    <message>
        <source>0.5 to 4</source>
        <translation>0.5 bis 4</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not used: it accepts %3; the game is drawn at the size that fits the screen</source>
        <translation>%1 „%2“ wird nicht verwendet: erlaubt sind %3; das Spiel wird in der Größe gezeichnet, die auf den Bildschirm passt</translation>
    </message>
    <message>
        <source>%1 would make the windows larger than the screen: the game is drawn at the largest size that fits</source>
        <translation>%1 würde die Fenster größer als den Bildschirm machen: das Spiel wird in der größten Größe gezeichnet, die passt</translation>
    </message>
    <message>
        <source>The desktop&apos;s scaling</source>
        <translation>Die Skalierung des Desktops</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is a link; it is left alone</source>
        <translation>%1 ist ein Verweis; er wird nicht angerührt</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Save keeps the settings shown for you, in %1.</source>
        <translation>„Speichern“ behält die gezeigten Einstellungen für Sie, in %1.</translation>
    </message>
    <message>
        <source>Vellorin settings</source>
        <translation>Einstellungen von Vellorin</translation>
    </message>
    <message>
        <source>The game reads these settings each time it starts. Nothing changes until you save; “Try the game” starts it with the settings shown.</source>
        <translation>Das Spiel liest diese Einstellungen bei jedem Start. Nichts ändert sich, bevor Sie speichern; „Spiel ausprobieren“ startet es mit den gezeigten Einstellungen.</translation>
    </message>
    <message>
        <source>Start from the defaults</source>
        <translation>Mit den Standardwerten beginnen</translation>
    </message>
    <message>
        <source>Voice and language</source>
        <translation>Stimme und Sprache</translation>
    </message>
    <message>
        <source>Screen and lock</source>
        <translation>Bildschirm und Sperre</translation>
    </message>
    <message>
        <source>Without a mouse</source>
        <translation>Ohne Maus</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Try the game</source>
        <translation>Spiel ausprobieren</translation>
    </message>
    <message>
        <source>For every user of this computer</source>
        <translation>Für alle Benutzer dieses Computers</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>Das Spiel spricht</translation>
    </message>
    <message>
        <source>Spoken questions and words, for children who cannot read yet.</source>
        <translation>Gesprochene Fragen und Wörter, für Kinder, die noch nicht lesen können.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>How large the windows are drawn. Automatic picks the largest size that fits the screen well.</source>
        <translation>Wie groß die Fenster gezeichnet werden. Automatisch wählt die größte Größe, die gut auf den Bildschirm passt.</translation>
    </message>
    <message>
        <source>Fill the whole screen</source>
        <translation>Den ganzen Bildschirm füllen</translation>
    </message>
    <message>
        <source>The menu and the games fill the screen; %1 switches while playing.</source>
        <translation>Menü und Spiele füllen den Bildschirm; %1 schaltet beim Spielen um.</translation>
    </message>
    <message>
        <source>Lock the game</source>
        <translation>Spiel sperren</translation>
    </message>
    <message>
        <source>Full screen that a child cannot leave: the close button, Escape and %1 do nothing. To end the game, a parent holds %2 down for two seconds.</source>
        <translation>Vollbild, das ein Kind nicht verlassen kann: Der Knopf zum Schließen, die Esc-Taste und %1 bewirken nichts. Um das Spiel zu beenden, hält ein Elternteil %2 zwei Sekunden lang gedrückt.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the texts, the words and the voice. Automatic follows the desktop&apos;s language.</source>
        <translation>Die Sprache der Texte, der Wörter und der Stimme. Automatisch folgt der Sprache des Systems.</translation>
    </message>
    <message>
        <source>Scanning, for one switch</source>
        <translation>Automatisches Weiterschalten, für einen Taster</translation>
    </message>
    <message>
        <source>The highlight steps by itself over the choices, and any key or click chooses what it is on.</source>
        <translation>Die Markierung springt von selbst über die Auswahl, und jede Taste oder jeder Klick wählt, worauf sie steht.</translation>
    </message>
    <message>
        <source>Time on each choice</source>
        <translation>Zeit pro Auswahl</translation>
    </message>
    <message>
        <source>When scanning, how long the highlight stays on each choice.</source>
        <translation>Beim Weiterschalten: wie lange die Markierung auf jeder Auswahl bleibt.</translation>
    </message>
    <message>
        <source>How many counts up to</source>
        <translation>„Wie viele?“ zählt bis</translation>
    </message>
    <message>
        <source>Only the numbers up to it are shown: 3, then 5, for a child who is starting to count.</source>
        <translation>Nur die Zahlen bis dahin werden gezeigt: 3, dann 5, für ein Kind, das zu zählen beginnt.</translation>
    </message>
    <message>
        <source>What is this shows</source>
        <translation>„Was ist das?“ zeigt</translation>
    </message>
    <message>
        <source>Two pictures to choose from instead of three, for a child new to choosing.</source>
        <translation>Zwei Bilder zur Auswahl statt drei, für ein Kind, das das Wählen noch lernt.</translation>
    </message>
    <message>
        <source>Shape and Color asks for</source>
        <translation>„Formen und Farben“ fragt nach</translation>
    </message>
    <message>
        <source>For a child who knows colors but not yet shapes: the color only, then the shape, then both.</source>
        <translation>Für ein Kind, das Farben kennt, aber noch keine Formen: nur die Farbe, dann die Form, dann beides.</translation>
    </message>
    <message>
        <source>What sound shows</source>
        <translation>„Welches Geräusch?“ zeigt</translation>
    </message>
    <message>
        <source>Two words to choose from instead of three, for a child new to choosing.</source>
        <translation>Zwei Wörter zur Auswahl statt drei, für ein Kind, das das Wählen noch lernt.</translation>
    </message>
    <message>
        <source>A picture with each word in What sound</source>
        <translation>Ein Bild zu jedem Wort in „Welches Geräusch?“</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: the picture of each sound&apos;s thing above its word, chosen like the word.</source>
        <translation>Für ein Kind, das noch nicht lesen kann: das Bild dessen, was das Geräusch macht, über seinem Wort, wählbar wie das Wort.</translation>
    </message>
    <message>
        <source>Say what a wrong choice was</source>
        <translation>Sagen, was falsch gewählt wurde</translation>
    </message>
    <message>
        <source>After a wrong choice the voice names what was chosen and asks again; silent when the game does not speak.</source>
        <translation>Nach einer falschen Wahl nennt die Stimme, was gewählt wurde, und fragt noch einmal; still, wenn das Spiel nicht spricht.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Following the child, each game starts at its easiest and steps up and down, up to the levels set here. Nothing is kept.</source>
        <translation>Dem Kind folgend beginnt jedes Spiel ganz leicht und steigt auf und ab, bis zu den hier eingestellten Stufen. Nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>Hint after a pause</source>
        <translation>Hinweis nach einer Pause</translation>
    </message>
    <message>
        <source>After this long with nothing chosen, the question is asked again and the right choice gently marked.</source>
        <translation>Wird so lange nichts gewählt, wird die Frage wiederholt und die richtige Wahl sanft markiert.</translation>
    </message>
    <message>
        <source>Choose by resting the pointer</source>
        <translation>Wählen durch Ruhen des Zeigers</translation>
    </message>
    <message>
        <source>For eye gaze or a head mouse: the pointer resting this long on a choice or a button chooses it.</source>
        <translation>Für Augensteuerung oder eine Maus am Kopf: Ruht der Zeiger so lange auf einer Auswahl oder einem Knopf, wählt er sie.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>Automatic (fits the screen)</source>
        <translation>Automatisch (passend zum Bildschirm)</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>The color only</source>
        <translation>Nur die Farbe</translation>
    </message>
    <message>
        <source>The shape only</source>
        <translation>Nur die Form</translation>
    </message>
    <message>
        <source>The color and the shape</source>
        <translation>Farbe und Form</translation>
    </message>
    <message>
        <source>Following the child</source>
        <translation>Dem Kind folgend</translation>
    </message>
    <message>
        <source>Fixed at the levels set</source>
        <translation>Fest auf den eingestellten Stufen</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>Locked for every user of this computer by the system&apos;s settings (%1): only “For every user of this computer” changes it.</source>
        <translation>Für alle Benutzer dieses Computers durch die Einstellungen des Systems gesperrt (%1): Nur „Für alle Benutzer dieses Computers“ ändert es.</translation>
    </message>
    <message>
        <source>Locked for every user of this computer by the system&apos;s settings (%1).</source>
        <translation>Für alle Benutzer dieses Computers durch die Einstellungen des Systems gesperrt (%1).</translation>
    </message>
    <message>
        <source>Saving replaces %1: choose “Start from the defaults” first.</source>
        <translation>Speichern ersetzt %1: Wählen Sie zuerst „Mit den Standardwerten beginnen“.</translation>
    </message>
    <message>
        <source>Some settings could not be read:</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Only an administrator can change the settings of every user (%1): start this program as one, for example with %2.</source>
        <translation>Nur ein Administrator kann die Einstellungen aller Benutzer ändern (%1): Starten Sie dieses Programm als Administrator, zum Beispiel mit %2.</translation>
    </message>
    <message>
        <source>Only an administrator can change the settings of every user (%1): start this program as one.</source>
        <translation>Nur ein Administrator kann die Einstellungen aller Benutzer ändern (%1): Starten Sie dieses Programm als Administrator.</translation>
    </message>
    <message>
        <source>The settings of every user (%1) cannot be read, so they are not changed here.</source>
        <translation>Die Einstellungen aller Benutzer (%1) können nicht gelesen werden und werden daher hier nicht geändert.</translation>
    </message>
    <message>
        <source>Every setting is back to its default; choose Save to keep them.</source>
        <translation>Jede Einstellung hat wieder ihren Standardwert; wählen Sie Speichern, um sie zu behalten.</translation>
    </message>
    <message>
        <source>The game %1 could not be started.</source>
        <translation>Das Spiel %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The game has started with the settings shown; nothing is saved.</source>
        <translation>Das Spiel wurde mit den gezeigten Einstellungen gestartet; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>To end it, hold %1 down for two seconds.</source>
        <translation>Zum Beenden %1 zwei Sekunden lang gedrückt halten.</translation>
    </message>
    <message>
        <source>Not saved: %1 cannot be read (%2).</source>
        <translation>Nicht gespeichert: %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Not saved: %1 (%2). The file is as it was.</source>
        <translation>Nicht gespeichert: %1 (%2). Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Saved in %1. The game uses these settings from its next start.</source>
        <translation>Gespeichert in %1. Das Spiel verwendet diese Einstellungen ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>“For every user of this computer” saves the settings shown in %1; a user&apos;s own saved settings still count, except for the locked ones.</source>
        <translation>„Für alle Benutzer dieses Computers“ speichert die gezeigten Einstellungen in %1; die eigenen gespeicherten Einstellungen eines Benutzers gelten weiterhin, außer den gesperrten.</translation>
    </message>
    <message>
        <source>Our own recordings</source>
        <translation>Unsere eigenen Aufnahmen</translation>
    </message>
    <message>
        <source>A pack of the family&apos;s own pictures, sounds and recordings: the game shows its pictures and plays its sounds, and says a phrase in your voice where the pack has it, and in its own voice elsewhere.</source>
        <translation>Ein Paket mit eigenen Bildern, Geräuschen und Aufnahmen der Familie: Das Spiel zeigt seine Bilder und spielt seine Geräusche und sagt einen Satz mit Ihrer Stimme, wo das Paket ihn hat, und sonst mit seiner eigenen Stimme.</translation>
    </message>
    <message>
        <source>None: the game&apos;s own voice</source>
        <translation>Keines: die Stimme des Spiels</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Our pictures</source>
        <translation>Unsere Bilder</translation>
    </message>
    <message>
        <source>Our sounds</source>
        <translation>Unsere Geräusche</translation>
    </message>
    <message>
        <source>Our voice</source>
        <translation>Unsere Stimme</translation>
    </message>
    <message>
        <source>Our pictures and sounds among the game&apos;s</source>
        <translation>Unsere Bilder und Geräusche unter denen des Spiels</translation>
    </message>
    <message>
        <source>On: the pack&apos;s pictures and sounds are mixed with the game&apos;s own; off: only the pack&apos;s.</source>
        <translation>Ein: die Bilder und Geräusche des Pakets werden mit denen des Spiels gemischt; aus: nur die des Pakets.</translation>
    </message>
    <message>
        <source>%1 has changed since this window read it, perhaps saved from another window.</source>
        <translation>%1 hat sich geändert, seit dieses Fenster es gelesen hat, vielleicht aus einem anderen Fenster gespeichert.</translation>
    </message>
    <message>
        <source>Take its values (your changes here are kept), or save yours over the same settings in it.</source>
        <translation>Übernehmen Sie seine Werte (Ihre Änderungen hier bleiben erhalten), oder speichern Sie Ihre über dieselben Einstellungen darin.</translation>
    </message>
    <message>
        <source>Take the file&apos;s values</source>
        <translation>Werte der Datei übernehmen</translation>
    </message>
    <message>
        <source>Save mine</source>
        <translation>Meine speichern</translation>
    </message>
    <message>
        <source>The values of %1 are shown, with your changes; choose Save to keep them.</source>
        <translation>Die Werte von %1 werden gezeigt, mit Ihren Änderungen; wählen Sie Speichern, um sie zu behalten.</translation>
    </message>
    <message>
        <source>Some settings are changed and not saved.</source>
        <translation>Einige Einstellungen sind geändert und nicht gespeichert.</translation>
    </message>
    <message>
        <source>Save them for you before the window closes?</source>
        <translation>Sollen sie gespeichert werden, bevor das Fenster schließt?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>The game is in %1; this pack speaks %2: its recordings will not be heard.</source>
        <translation>Das Spiel ist auf %1; dieses Paket spricht %2: Seine Aufnahmen werden nicht zu hören sein.</translation>
    </message>
    <message>
        <source>Answer by voice</source>
        <translation>Mit der Stimme antworten</translation>
    </message>
    <message>
        <source>In English, each game shows a microphone button: after a press (or the M key) the child may say the answer. The microphone listens only then, and nothing heard is kept.</source>
        <translation>Auf Englisch zeigt jedes Spiel einen Knopf mit einem Mikrofon: Nach einem Druck darauf (oder auf die Taste M) darf das Kind die Antwort sagen. Das Mikrofon hört nur dann zu, und nichts Gehörtes wird behalten.</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
</context>
<context>
    <name>SoundChannel</name>
    <message>
        <source>it is not a wave file that can be played</source>
        <translation>es ist keine abspielbare WAV-Datei</translation>
    </message>
    <message>
        <source>its format is not one the game plays (%1 Hz, %2 channels, %3 bits)</source>
        <translation>das Spiel spielt dieses Format nicht ab (%1 Hz, %2 Kanäle, %3 Bit)</translation>
    </message>
    <message>
        <source>the sound is longer than %1 minutes</source>
        <translation>der Klang ist länger als %1 Minuten</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>es ist keine General-MIDI-Klangbibliothek installiert</translation>
    </message>
    <message>
        <source>the soundfont %1 cannot be loaded</source>
        <translation>die Klangbibliothek %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>The sound library is missing: %1; the game plays without sound</source>
        <translation>Die Tonbibliothek fehlt: %1; das Spiel läuft ohne Ton weiter</translation>
    </message>
    <message>
        <source>No sound device could be opened (%1); the game plays without sound</source>
        <translation>Kein Tongerät konnte geöffnet werden (%1); das Spiel läuft ohne Ton weiter</translation>
    </message>
    <message>
        <source>Cannot open a sound: no file is named</source>
        <translation>Ein Klang kann nicht geöffnet werden: es ist keine Datei genannt</translation>
    </message>
    <message>
        <source>not a sound file the game can play</source>
        <translation>das Spiel kann diese Tondatei nicht abspielen</translation>
    </message>
    <message>
        <source>the music device is in use</source>
        <translation>das Musikgerät ist belegt</translation>
    </message>
    <message>
        <source>it is not a MIDI file</source>
        <translation>es ist keine MIDI-Datei</translation>
    </message>
    <message>
        <source>it is not a wave file that can be played (%1)</source>
        <translation>es ist keine abspielbare WAV-Datei (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Kein MCI-Gerät geöffnet</translation>
    </message>
    <message>
        <source>Cannot play %1: it is not a MIDI file that can be played</source>
        <translation>%1 kann nicht abgespielt werden: es ist keine abspielbare MIDI-Datei</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <translation>%1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>The sound library is missing: %1</source>
        <translation>Die Tonbibliothek fehlt: %1</translation>
    </message>
    <message>
        <source>The sound library could not start.</source>
        <translation>Die Tonbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The sound library cannot read this file (%1).</source>
        <translation>Die Tonbibliothek kann diese Datei nicht lesen (%1).</translation>
    </message>
    <message>
        <source>The sound library gave a format it cannot use.</source>
        <translation>Die Tonbibliothek lieferte ein Format, das nicht verwendet werden kann.</translation>
    </message>
</context>
<context>
    <name>SoundImport</name>
    <message>
        <source>This is not a wave file of a kind the program can read.</source>
        <translation>Dies ist keine WAV-Datei einer Art, die das Programm lesen kann.</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a sound the program can read: choose another file. (%2)</source>
        <translation>%1 ist kein Klang, den das Programm lesen kann: Wählen Sie eine andere Datei. (%2)</translation>
    </message>
</context>
<context>
    <name>SquareChooser</name>
    <message>
        <source>The part of the picture kept</source>
        <translation>Der behaltene Teil des Bildes</translation>
    </message>
    <message>
        <source>The arrow keys move the square, + and - make it larger or smaller.</source>
        <translation>Die Pfeiltasten verschieben das Quadrat, die Tasten Plus und Minus machen es größer oder kleiner.</translation>
    </message>
    <message>
        <source>A square of %1 pixels, %2 from the left and %3 from the top. The arrow keys move it, + and - make it larger or smaller.</source>
        <translation>Ein Quadrat von %1 Pixeln, %2 vom linken und %3 vom oberen Rand. Die Pfeiltasten verschieben es, die Tasten Plus und Minus machen es größer oder kleiner.</translation>
    </message>
</context>
<context>
    <name>TADODataSet</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>Cannot perform this operation on an open dataset</source>
        <translation>Dieser Vorgang ist bei einer geöffneten Datenmenge nicht möglich</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei ist nicht lesbar</translation>
    </message>
    <message>
        <source>the database library is missing: %1</source>
        <translation>die Datenbankbibliothek fehlt: %1</translation>
    </message>
    <message>
        <source>the database library refused the password</source>
        <translation>die Datenbankbibliothek hat das Passwort abgelehnt</translation>
    </message>
    <message>
        <source>the password in %1 does not open it, or it is damaged</source>
        <translation>das Passwort in %1 öffnet sie nicht, oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>part of it cannot be read</source>
        <translation>ein Teil davon ist nicht lesbar</translation>
    </message>
    <message>
        <source>the database library refused to read it</source>
        <translation>die Datenbankbibliothek hat das Lesen abgelehnt</translation>
    </message>
    <message>
        <source>Cannot open a lookup in %1 before it is given a key</source>
        <translation>Eine Abfrage in %1 kann ohne Schlüssel nicht geöffnet werden</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>%1 has no database password</source>
        <translation>%1 enthält kein Datenbankpasswort</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it has no table %1</source>
        <translation>sie hat keine Tabelle %1</translation>
    </message>
    <message>
        <source>its table %1 has the wrong columns</source>
        <translation>ihre Tabelle %1 hat die falschen Spalten</translation>
    </message>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Dieser Vorgang ist bei einer geschlossenen Datenmenge nicht möglich</translation>
    </message>
    <message>
        <source>%1 has no column %2 in table %3</source>
        <translation>%1 hat keine Spalte %2 in der Tabelle %3</translation>
    </message>
    <message>
        <source>it has no word for %1 in table %2</source>
        <translation>sie hat kein Wort für %1 in der Tabelle %2</translation>
    </message>
</context>
<context>
    <name>TAniGIF</name>
    <message>
        <source>the picture is too large</source>
        <translation>das Bild ist zu groß</translation>
    </message>
    <message>
        <source>it is not a picture the game can show</source>
        <translation>das Spiel kann dieses Bild nicht zeigen</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>Tform_howmany</name>
    <message>
        <source>How many apples?</source>
        <translation>Wie viele Äpfel?</translation>
    </message>
    <message>
        <source>How many mugs?</source>
        <translation>Wie viele Tassen?</translation>
    </message>
    <message>
        <source>How many fish?</source>
        <translation>Wie viele Fische?</translation>
    </message>
    <message>
        <source>How many flowers?</source>
        <translation>Wie viele Blumen?</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>mug</source>
        <translation>Tasse</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>flower</source>
        <translation>Blume</translation>
    </message>
</context>
<context>
    <name>Tform_main</name>
    <message>
        <source>How many</source>
        <translation>Wie viele?</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Enhance the recognition </source>
        <translation>Zahlen erkennen</translation>
    </message>
    <message>
        <source>ability of  the number</source>
        <translation>und zählen lernen</translation>
    </message>
    <message>
        <source>What is this</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>50 kinds of ordinary things</source>
        <translation>50 Dinge des Alltags</translation>
    </message>
    <message>
        <source>Color&amp;&amp;Shape</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>5 kinds of shape ,7 kinds </source>
        <translation>5 Formen und</translation>
    </message>
    <message>
        <source>of color</source>
        <translation>7 Farben</translation>
    </message>
    <message>
        <source>What sound</source>
        <translation>Geräusche</translation>
    </message>
    <message>
        <source>37 kinds of sound</source>
        <translation>37 Geräusche</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Music 1</source>
        <translation>Musik 1</translation>
    </message>
    <message>
        <source>Music 2</source>
        <translation>Musik 2</translation>
    </message>
    <message>
        <source>Music 3</source>
        <translation>Musik 3</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Keine Musik</translation>
    </message>
    <message>
        <source>Learning games for ages 3 to 6</source>
        <translation>Lernspiele für 3 bis 6 Jahre</translation>
    </message>
    <message>
        <source>Click the banner</source>
        <translation>Klick auf das Banner</translation>
    </message>
    <message>
        <source>Vellorin 1.0</source>
        <translation>Vellorin 1.0</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Tform_sac</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>elliptoid</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Color  :</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Shape :</source>
        <translation>Form:</translation>
    </message>
</context>
<context>
    <name>Tform_ws</name>
    <message>
        <source>Press to hear again</source>
        <translation>Drück, um es noch einmal zu hören</translation>
    </message>
    <message>
        <source>Hear the sound again</source>
        <translation>Das Geräusch noch einmal hören</translation>
    </message>
</context>
<context>
    <name>VoiceButton</name>
    <message>
        <source> The game goes on without answering by voice.</source>
        <translation> Das Spiel geht ohne das Antworten mit der Stimme weiter.</translation>
    </message>
    <message>
        <source>Answer by voice</source>
        <translation>Mit der Stimme antworten</translation>
    </message>
    <message>
        <source>Answer by voice (M)</source>
        <translation>Mit der Stimme antworten (M)</translation>
    </message>
</context>
<context>
    <name>VoiceChannel</name>
    <message>
        <source>; the game goes on without that voice</source>
        <translation>; das Spiel läuft ohne diese Ansage weiter</translation>
    </message>
</context>
<context>
    <name>packwriter</name>
    <message>
        <source>A pack&apos;s name may hold letters, digits, dashes, underscores and dots.</source>
        <translation>Der Name eines Pakets darf Buchstaben, Ziffern, Bindestriche, Unterstriche und Punkte enthalten.</translation>
    </message>
    <message>
        <source>The game has no such language.</source>
        <translation>Das Spiel hat diese Sprache nicht.</translation>
    </message>
    <message>
        <source>The game says no such phrase.</source>
        <translation>Das Spiel sagt diesen Satz nicht.</translation>
    </message>
    <message>
        <source>The pack&apos;s folder is a link; it is left alone.</source>
        <translation>Der Ordner des Pakets ist ein Verweis; er wird nicht angerührt.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be taken away.</source>
        <translation>%1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Write the word the child will read.</source>
        <translation>Schreiben Sie das Wort, das das Kind lesen wird.</translation>
    </message>
    <message>
        <source>The word may be at most %1 letters long.</source>
        <translation>Das Wort darf höchstens %1 Buchstaben lang sein.</translation>
    </message>
    <message>
        <source>The word must fit on one line.</source>
        <translation>Das Wort muss in eine Zeile passen.</translation>
    </message>
    <message>
        <source>%1 in the pack is a link; it is left alone.</source>
        <translation>%1 im Paket ist ein Verweis; er wird nicht angerührt.</translation>
    </message>
    <message>
        <source>The game&apos;s settings give no database password.</source>
        <translation>Die Einstellungen des Spiels nennen kein Passwort für die Datenbank.</translation>
    </message>
    <message>
        <source>The recording of the word cannot be used: %1</source>
        <translation>Die Aufnahme des Wortes kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>The pack has no such thing.</source>
        <translation>Das Paket enthält nichts dergleichen.</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1</source>
        <translation>Der Klang kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>%1 in the pack is not a folder; it is left alone.</source>
        <translation>%1 im Paket ist kein Ordner; er wird nicht angerührt.</translation>
    </message>
    <message>
        <source>%1 in the pack is not a plain file; it is left alone.</source>
        <translation>%1 im Paket ist keine gewöhnliche Datei; sie wird nicht angerührt.</translation>
    </message>
</context>
</TS>
