<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Capture</name>
    <message>
        <source>The computer&apos;s sound cannot be used (%1).</source>
        <translation>No se puede usar el sonido del ordenador (%1).</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>No se ha encontrado ningún micrófono.</translation>
    </message>
    <message>
        <source>The microphone cannot be opened (%1).</source>
        <translation>No se puede abrir el micrófono (%1).</translation>
    </message>
</context>
<context>
    <name>ContentFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>the file is larger than %1 KB</source>
        <translation>el archivo ocupa más de %1 KB</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
</context>
<context>
    <name>ContentRoot</name>
    <message>
        <source>Cannot enter the game folder %1</source>
        <translation>No se puede abrir la carpeta del juego %1</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>Hear again</source>
        <translation>Escuchar otra vez</translation>
    </message>
    <message>
        <source>How many game</source>
        <translation>¿Cuántos?</translation>
    </message>
    <message>
        <source>Vellorin . HowMany 1.0</source>
        <translation>Vellorin . Cuántos 1.0</translation>
    </message>
    <message>
        <source>Shape and Color</source>
        <translation>Formas y colores</translation>
    </message>
    <message>
        <source>Vellorin . Shape and Color 1.0</source>
        <translation>Vellorin . Formas y colores 1.0</translation>
    </message>
    <message>
        <source>What is this</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>Vellorin . What is this 1.0</source>
        <translation>Vellorin . Qué es esto 1.0</translation>
    </message>
    <message>
        <source>What sound</source>
        <translation>¿Qué sonido?</translation>
    </message>
    <message>
        <source>Vellorin . What sound 1.0</source>
        <translation>Vellorin . Qué sonido 1.0</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>again</source>
        <translation>otra vez</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>The home page &quot;%1&quot; is not opened: only web addresses and web pages in the game folder are allowed</source>
        <translation>La página de inicio «%1» no se abre: solo se permiten direcciones web y páginas web de la carpeta del juego</translation>
    </message>
    <message>
        <source>%1 names no home page</source>
        <translation>%1 no indica ninguna página de inicio</translation>
    </message>
    <message>
        <source>The home page in %1 is not opened: it is longer than %2 characters</source>
        <translation>La página de inicio de %1 no se abre: tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>Cannot open the home page %1: no such file</source>
        <translation>No se puede abrir la página de inicio %1: el archivo no existe</translation>
    </message>
    <message>
        <source>Cannot open the home page %1: no program to show it</source>
        <translation>No se puede abrir la página de inicio %1: no hay ningún programa para mostrarla</translation>
    </message>
</context>
<context>
    <name>LateLibrary</name>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 no está instalada</translation>
    </message>
    <message>
        <source>%1 cannot be loaded (%2)</source>
        <translation>%1 no se puede cargar (%2)</translation>
    </message>
    <message>
        <source>%1 has no function %2</source>
        <translation>%1 no tiene la función %2</translation>
    </message>
</context>
<context>
    <name>MicrophoneTry</name>
    <message>
        <source>Try the microphone</source>
        <translation>Probar el micrófono</translation>
    </message>
    <message>
        <source>Say a number from one to ten, in English, as a child would.</source>
        <translation>Diga un número del uno al diez, en inglés, como lo diría un niño.</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Nivel del micrófono</translation>
    </message>
    <message>
        <source>Answering by voice cannot be used: %1</source>
        <translation>No se puede responder con la voz: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Listening: say a number from one to ten.</source>
        <translation>Escuchando: diga un número del uno al diez.</translation>
    </message>
    <message>
        <source>Listening done…</source>
        <translation>Escucha terminada…</translation>
    </message>
    <message>
        <source>Heard: %1</source>
        <translation>Se ha oído: %1</translation>
    </message>
    <message>
        <source>Not sure enough (it sounded like &quot;%1&quot;): the game would ask again.</source>
        <translation>No hay bastante seguridad (sonó como «%1»): el juego volvería a preguntar.</translation>
    </message>
    <message>
        <source>Nothing understood: the game would ask again.</source>
        <translation>No se ha entendido nada: el juego volvería a preguntar.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1 &quot;%2&quot; is not understood: it accepts %3; %4 is used</source>
        <translation>%1 «%2» no se entiende: acepta %3; se usa %4</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on u off</translation>
    </message>
    <message>
        <source>auto or a size from 0.5 to 4 in steps of 0.25</source>
        <translation>auto o un tamaño de 0.5 a 4 en pasos de 0.25</translation>
    </message>
    <message>
        <source>auto or one of %1 (a locale name such as fr_FR too)</source>
        <translation>auto o uno de %1 (también un nombre como es_ES)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 5</source>
        <translation>un número entero de 1 a 5</translation>
    </message>
    <message>
        <source>The option --%1</source>
        <translation>La opción --%1</translation>
    </message>
    <message>
        <source>Cannot read vellorin.ini: %1; the settings in it keep their defaults, and &quot;%2&quot; and &quot;%3&quot; cannot be played without the database password it holds</source>
        <translation>No se puede leer vellorin.ini: %1; sus ajustes conservan su valor por defecto, y «%2» y «%3» no se pueden jugar sin la contraseña de la base de datos que contiene</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini&apos;s [%2] (line %3) is not a setting: maybe you meant %4</source>
        <translation>%1 en la sección [%2] de vellorin.ini (línea %3) no es un ajuste: quizá quería decir %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not understood: Vellorin takes only its options, which vellorin --help lists</source>
        <translation>«%1» no se entiende: Vellorin solo acepta sus opciones, que vellorin --help muestra</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: maybe you meant --%2</source>
        <translation>Opción desconocida «%1»: quizá quería decir --%2</translation>
    </message>
    <message>
        <source>The option --%1 needs a value: %2</source>
        <translation>La opción --%1 necesita un valor: %2</translation>
    </message>
    <message>
        <source>The game cannot be drawn at %1 with this Qt library; it is drawn at its own size</source>
        <translation>El juego no se puede dibujar a %1 con esta biblioteca Qt; se dibuja a su propio tamaño</translation>
    </message>
    <message>
        <source>3, 5 or 10</source>
        <translation>3, 5 o 10</translation>
    </message>
    <message>
        <source>2 or 3</source>
        <translation>2 o 3</translation>
    </message>
    <message>
        <source>color, shape or both</source>
        <translation>color, shape o both</translation>
    </message>
    <message>
        <source>fixed or auto</source>
        <translation>fixed o auto</translation>
    </message>
    <message>
        <source>off or a whole number from %1 to %2</source>
        <translation>off o un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; the settings in it are not used</source>
        <translation>No se puede leer %1: %2; sus ajustes no se usan</translation>
    </message>
    <message>
        <source>[%1] in %2 is not used: only the vellorin.ini shipped with the game sets it</source>
        <translation>[%1] en %2 no se usa: solo el vellorin.ini que viene con el juego lo fija</translation>
    </message>
    <message>
        <source>none or the name of a pack&apos;s folder (letters, digits, dashes, underscores and dots)</source>
        <translation>none o el nombre de la carpeta de un paquete (letras, cifras, guiones, guiones bajos y puntos)</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini (line %2) is outside a section: it belongs under [play]</source>
        <translation>%1 en vellorin.ini (línea %2) está fuera de una sección: va bajo [play]</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini (line %2) is outside a section</source>
        <translation>%1 en vellorin.ini (línea %2) está fuera de una sección</translation>
    </message>
    <message>
        <source>The section [%1] in vellorin.ini (line %2) is not known</source>
        <translation>La sección [%1] de vellorin.ini (línea %2) no se conoce</translation>
    </message>
    <message>
        <source>The section [%1] in vellorin.ini (line %2) is not known: maybe you meant [%3]</source>
        <translation>La sección [%1] de vellorin.ini (línea %2) no se conoce: quizá quería decir [%3]</translation>
    </message>
    <message>
        <source>%1 in vellorin.ini&apos;s [%2] (line %3) is not a setting</source>
        <translation>%1 en la sección [%2] de vellorin.ini (línea %3) no es un ajuste</translation>
    </message>
    <message>
        <source>The setting %1 in vellorin.ini,</source>
        <translation>El ajuste %1 de vellorin.ini,</translation>
    </message>
    <message>
        <source>Line %1 of vellorin.ini, &quot;%2&quot;, is not understood: a section is written [name]</source>
        <translation>La línea %1 de vellorin.ini, «%2», no se entiende: una sección se escribe [nombre]</translation>
    </message>
    <message>
        <source>Line %1 of vellorin.ini, &quot;%2&quot;, is not understood: a setting is written name=value, such as %3=%4</source>
        <translation>La línea %1 de vellorin.ini, «%2», no se entiende: un ajuste se escribe nombre=valor, como %3=%4</translation>
    </message>
    <message>
        <source>vellorin.ini has %1 more lines that are not settings</source>
        <translation>vellorin.ini tiene %1 líneas más que no son ajustes</translation>
    </message>
    <message>
        <source>Line %1 of vellorin.ini, &quot;%2&quot;, is not understood: a setting is written name=value</source>
        <translation>La línea %1 de vellorin.ini, «%2», no se entiende: un ajuste se escribe nombre=valor</translation>
    </message>
    <message>
        <source>Answering by voice (%1) is off: %2</source>
        <translation>Responder con la voz (%1) está desactivado: %2</translation>
    </message>
    <message>
        <source>Answering by voice (%1) is English only: in this language nothing listens</source>
        <translation>Responder con la voz (%1) solo existe en inglés: en este idioma nada escucha</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>The pack %1 is not a folder; the game&apos;s own pictures, sounds and voice are used</source>
        <translation>El paquete %1 no es una carpeta; se usan las imágenes, los sonidos y la voz del juego</translation>
    </message>
    <message>
        <source>There is no pack &quot;%1&quot; in %2; the game&apos;s own pictures, sounds and voice are used</source>
        <translation>No hay ningún paquete «%1» en %2; se usan las imágenes, los sonidos y la voz del juego</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; the pack&apos;s recordings are not used, as its language is not known</source>
        <translation>No se puede leer %1: %2; las grabaciones del paquete no se usan, porque no se conoce su idioma</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 has no word for its thing %2; it is left out</source>
        <translation>%1 no tiene palabra para su cosa %2; se deja fuera</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 imagen</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 imágenes</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 sonido</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 sonidos</translation>
    </message>
    <message>
        <source>The pack %1 has %2; %3 needs %4</source>
        <translation>El paquete %1 tiene %2; %3 necesita %4</translation>
    </message>
    <message numerus="yes">
        <source>%1 has no word for %n of its things (%2 and others); they are left out</source>
        <translation>
            <numerusform>%1 no tiene palabra para %n de sus cosas (%2 y otras); se deja fuera</numerusform>
            <numerusform>%1 no tiene palabra para %n de sus cosas (%2 y otras); se dejan fuera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pack&apos;s files are missing (%1 and others); their things are left out</source>
        <translation>
            <numerusform>Falta %n archivo del paquete (%1 y otros); su cosa se deja fuera</numerusform>
            <numerusform>Faltan %n archivos del paquete (%1 y otros); sus cosas se dejan fuera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more of the pack&apos;s files cannot be used; their things are left out</source>
        <translation>
            <numerusform>No se puede usar %n archivo más del paquete; su cosa se deja fuera</numerusform>
            <numerusform>No se pueden usar %n archivos más del paquete; sus cosas se dejan fuera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PackDatabase</name>
    <message>
        <source>The pack&apos;s list of pictures and sounds (%1) cannot be read: it is damaged, or was made for another copy of the game.</source>
        <translation>No se puede leer la lista de imágenes y sonidos del paquete (%1): está dañada o se hizo para otra copia del juego.</translation>
    </message>
    <message>
        <source>The pack&apos;s list of pictures and sounds (%1) cannot be written.</source>
        <translation>No se puede escribir la lista de imágenes y sonidos del paquete (%1).</translation>
    </message>
</context>
<context>
    <name>PackPages</name>
    <message>
        <source>Loudness</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 is too long for a recording.</source>
        <translation>%1 es demasiado largo para una grabación.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>No microphone: %1 Recordings can still be imported from wave files.</source>
        <translation>No hay micrófono: %1 Las grabaciones se pueden importar igualmente desde archivos WAV.</translation>
    </message>
    <message>
        <source>The family&apos;s pack</source>
        <translation>El paquete de la familia</translation>
    </message>
    <message>
        <source>Name of the new pack</source>
        <translation>Nombre del nuevo paquete</translation>
    </message>
    <message>
        <source>Its language</source>
        <translation>Su idioma</translation>
    </message>
    <message>
        <source>Make the pack</source>
        <translation>Crear el paquete</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New pack…</source>
        <translation>Nuevo paquete…</translation>
    </message>
    <message>
        <source>A pack&apos;s name is one word of letters, digits, &apos;-&apos;, &apos;_&apos; and &apos;.&apos;, at most 64 characters.</source>
        <translation>El nombre de un paquete es una sola palabra de letras, cifras, «-», «_» y «.», de 64 caracteres como máximo.</translation>
    </message>
    <message>
        <source>The pack “%1” is written with its first recording, picture or sound.</source>
        <translation>El paquete «%1» se escribe con su primera grabación, imagen o sonido.</translation>
    </message>
    <message>
        <source>%1 is not a picture this program can read.</source>
        <translation>%1 no es una imagen que este programa pueda leer.</translation>
    </message>
    <message>
        <source>%1 is too large a picture (%2 by %3 pixels).</source>
        <translation>%1 es una imagen demasiado grande (%2 por %3 píxeles).</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture (%2).</source>
        <translation>No se puede leer %1 como imagen (%2).</translation>
    </message>
    <message>
        <source>Add a picture…</source>
        <translation>Añadir una imagen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Drag the square over the part to keep; its corner or the mouse wheel makes it larger or smaller.</source>
        <translation>Arrastre el cuadrado sobre la parte que quiere conservar; su esquina o la rueda del ratón lo agranda o lo reduce.</translation>
    </message>
    <message>
        <source>Its word</source>
        <translation>Su palabra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The pack&apos;s pictures cannot be read: %1</source>
        <translation>No se pueden leer las imágenes del paquete: %1</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Abrir una imagen</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Type the picture&apos;s word and record it first.</source>
        <translation>Primero escriba la palabra de la imagen y haga la grabación.</translation>
    </message>
    <message>
        <source>“%1” was not added: %2</source>
        <translation>«%1» no se ha añadido: %2</translation>
    </message>
    <message>
        <source>“%1” is added.</source>
        <translation>«%1» se ha añadido.</translation>
    </message>
    <message>
        <source>“%1” was not removed: %2</source>
        <translation>«%1» no se ha quitado: %2</translation>
    </message>
    <message>
        <source>“%1” is removed.</source>
        <translation>«%1» se ha quitado.</translation>
    </message>
    <message>
        <source>The word, in your voice</source>
        <translation>La palabra, con su voz</translation>
    </message>
    <message>
        <source>The question “Where is …?”, if you like</source>
        <translation>La pregunta «¿Dónde está…?», si lo desea</translation>
    </message>
    <message>
        <source>The sound</source>
        <translation>El sonido</translation>
    </message>
    <message>
        <source>Import a file…</source>
        <translation>Importar un archivo…</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Recorded: %1 seconds.</source>
        <translation>Grabado: %1 segundos.</translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <translation>Todavía no hay nada grabado.</translation>
    </message>
    <message>
        <source>Open a recording</source>
        <translation>Abrir una grabación</translation>
    </message>
    <message>
        <source>Wave files (%1)</source>
        <translation>Archivos WAV (%1)</translation>
    </message>
    <message>
        <source>Add a sound…</source>
        <translation>Añadir un sonido…</translation>
    </message>
    <message>
        <source>The pack&apos;s sounds cannot be read: %1</source>
        <translation>No se pueden leer los sonidos del paquete: %1</translation>
    </message>
    <message>
        <source>Record the sound, then type its word and record it first.</source>
        <translation>Primero grabe el sonido; luego escriba su palabra y haga la grabación.</translation>
    </message>
    <message>
        <source>What the game says</source>
        <translation>Lo que dice el juego</translation>
    </message>
    <message>
        <source>Your recording</source>
        <translation>Su grabación</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No se ha guardado: %1</translation>
    </message>
    <message>
        <source>Saved in your voice: “%1”.</source>
        <translation>Guardado con su voz: «%1».</translation>
    </message>
    <message>
        <source>Not removed: %1</source>
        <translation>No se ha quitado: %1</translation>
    </message>
    <message>
        <source>Removed: the game says “%1” in its own voice again.</source>
        <translation>Quitado: el juego vuelve a decir «%1» con su propia voz.</translation>
    </message>
    <message>
        <source>Choose a phrase, then Record: what you say replaces the game&apos;s voice for it, in %1.</source>
        <translation>Elija una frase y luego Grabar: lo que usted diga sustituye a la voz del juego para ella, en %1.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>El menú</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>¿Cuántos?</translation>
    </message>
    <message>
        <source>What is this</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>Shape and Color</source>
        <translation>Formas y colores</translation>
    </message>
    <message>
        <source>What sound</source>
        <translation>¿Qué sonido?</translation>
    </message>
    <message>
        <source>Praise</source>
        <translation>Los elogios</translation>
    </message>
    <message>
        <source>Kind words after a wrong choice</source>
        <translation>Palabras amables tras una elección equivocada</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Grabado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>Sonidos (%1)</translation>
    </message>
    <message>
        <source>Remove the picture “%1”?</source>
        <translation>¿Quitar la imagen «%1»?</translation>
    </message>
    <message>
        <source>Remove the sound “%1”?</source>
        <translation>¿Quitar el sonido «%1»?</translation>
    </message>
    <message>
        <source>Remove the picture “%1” and its recording?</source>
        <translation>¿Quitar la imagen «%1» y su grabación?</translation>
    </message>
    <message>
        <source>Remove the sound “%1” and its recording?</source>
        <translation>¿Quitar el sonido «%1» y su grabación?</translation>
    </message>
    <message>
        <source>Remove the picture “%1” and its %2 recordings?</source>
        <translation>¿Quitar la imagen «%1» y sus %2 grabaciones?</translation>
    </message>
    <message>
        <source>Remove the sound “%1” and its %2 recordings?</source>
        <translation>¿Quitar el sonido «%1» y sus %2 grabaciones?</translation>
    </message>
    <message>
        <source>It cannot be brought back.</source>
        <translation>No se podrá recuperar.</translation>
    </message>
    <message>
        <source>Remove your recording of “%1”? The game says it in its own voice again.</source>
        <translation>¿Quitar su grabación de «%1»? El juego lo dirá de nuevo con su propia voz.</translation>
    </message>
    <message>
        <source>The game is in %1; this pack speaks %2: its recordings will not be heard.</source>
        <translation>El juego está en %1; este paquete habla %2: sus grabaciones no se oirán.</translation>
    </message>
    <message>
        <source>Remove the chosen picture</source>
        <translation>Quitar la imagen elegida</translation>
    </message>
    <message>
        <source>Record the question</source>
        <translation>Grabar la pregunta</translation>
    </message>
    <message>
        <source>Stop recording the question</source>
        <translation>Dejar de grabar la pregunta</translation>
    </message>
    <message>
        <source>Import the question from a file…</source>
        <translation>Importar la pregunta de un archivo…</translation>
    </message>
    <message>
        <source>Listen to the question</source>
        <translation>Escuchar la pregunta</translation>
    </message>
    <message>
        <source>Record the sound</source>
        <translation>Grabar el sonido</translation>
    </message>
    <message>
        <source>Stop recording the sound</source>
        <translation>Dejar de grabar el sonido</translation>
    </message>
    <message>
        <source>Import the sound from a file…</source>
        <translation>Importar el sonido de un archivo…</translation>
    </message>
    <message>
        <source>Listen to the sound</source>
        <translation>Escuchar el sonido</translation>
    </message>
    <message>
        <source>Record the word</source>
        <translation>Grabar la palabra</translation>
    </message>
    <message>
        <source>Stop recording the word</source>
        <translation>Dejar de grabar la palabra</translation>
    </message>
    <message>
        <source>Import the word from a file…</source>
        <translation>Importar la palabra de un archivo…</translation>
    </message>
    <message>
        <source>Listen to the word</source>
        <translation>Escuchar la palabra</translation>
    </message>
    <message>
        <source>Listen to the chosen sound</source>
        <translation>Escuchar el sonido elegido</translation>
    </message>
    <message>
        <source>Remove the chosen sound</source>
        <translation>Quitar el sonido elegido</translation>
    </message>
    <message>
        <source>Record the phrase</source>
        <translation>Grabar la frase</translation>
    </message>
    <message>
        <source>Stop recording the phrase</source>
        <translation>Dejar de grabar la frase</translation>
    </message>
    <message>
        <source>Import the phrase from a file…</source>
        <translation>Importar la frase de un archivo…</translation>
    </message>
    <message>
        <source>Listen to your recording of the phrase</source>
        <translation>Escuchar su grabación de la frase</translation>
    </message>
    <message>
        <source>Remove your recording of the phrase</source>
        <translation>Quitar su grabación de la frase</translation>
    </message>
    <message>
        <source>Recording: speak now, then choose Stop.</source>
        <translation>Grabando: hable ahora y luego elija Parar.</translation>
    </message>
</context>
<context>
    <name>PictureMaker</name>
    <message>
        <source>The picture cannot be made: %1</source>
        <translation>No se puede crear la imagen: %1</translation>
    </message>
    <message>
        <source>Choose a part of the picture to keep.</source>
        <translation>Elija la parte de la imagen que quiere conservar.</translation>
    </message>
</context>
<context>
    <name>Recogniser</name>
    <message>
        <source>the English speech model cannot be read</source>
        <translation>no se puede leer el modelo de habla inglés</translation>
    </message>
    <message>
        <source>the English speech model is not installed</source>
        <translation>el modelo de habla inglés no está instalado</translation>
    </message>
    <message>
        <source>the spoken answers&apos; dictionary is missing</source>
        <translation>falta el diccionario de las respuestas habladas</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>The sound has no usable format.</source>
        <translation>El sonido no tiene un formato utilizable.</translation>
    </message>
    <message>
        <source>Only silence was heard: speak closer to the microphone and try again.</source>
        <translation>Solo se oyó silencio: hable más cerca del micrófono y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>This is not a wave file of 16-bit sound the program can read.</source>
        <translation>No es un archivo WAV de 16 bits que el programa pueda leer.</translation>
    </message>
    <message>
        <source>Only noise was heard, no voice: record again in a quieter place, a little closer to the microphone.</source>
        <translation>Solo se ha oído ruido, ninguna voz: grabe de nuevo en un lugar más tranquilo, un poco más cerca del micrófono.</translation>
    </message>
    <message>
        <source>Only a click or a knock was heard, no voice: speak a little closer to the microphone and try again.</source>
        <translation>Solo se ha oído un clic o un golpe, ninguna voz: hable un poco más cerca del micrófono e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Scaling</name>
    <message>
        <source>48 to 384</source>
        <translation>de 48 a 384</translation>
    </message>
    <message>
        <source>0.5 to 4 for each screen</source>
        <translation>de 0.5 a 4 para cada pantalla</translation>
    </message>
    <message>
        <source>0.5 to 4</source>
        <translation>de 0.5 a 4</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not used: it accepts %3; the game is drawn at the size that fits the screen</source>
        <translation>%1 «%2» no se usa: acepta %3; el juego se dibuja al tamaño que cabe en la pantalla</translation>
    </message>
    <message>
        <source>%1 would make the windows larger than the screen: the game is drawn at the largest size that fits</source>
        <translation>%1 haría las ventanas más grandes que la pantalla: el juego se dibuja al mayor tamaño que cabe</translation>
    </message>
    <message>
        <source>The desktop&apos;s scaling</source>
        <translation>El escalado del escritorio</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is a link; it is left alone</source>
        <translation>%1 es un enlace; no se toca</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Save keeps the settings shown for you, in %1.</source>
        <translation>«Guardar» conserva para usted los ajustes mostrados, en %1.</translation>
    </message>
    <message>
        <source>Vellorin settings</source>
        <translation>Ajustes de Vellorin</translation>
    </message>
    <message>
        <source>The game reads these settings each time it starts. Nothing changes until you save; “Try the game” starts it with the settings shown.</source>
        <translation>El juego lee estos ajustes cada vez que se inicia. Nada cambia hasta que guarde; «Probar el juego» lo inicia con los ajustes mostrados.</translation>
    </message>
    <message>
        <source>Start from the defaults</source>
        <translation>Empezar con los valores por defecto</translation>
    </message>
    <message>
        <source>Voice and language</source>
        <translation>Voz e idioma</translation>
    </message>
    <message>
        <source>Screen and lock</source>
        <translation>Pantalla y bloqueo</translation>
    </message>
    <message>
        <source>Without a mouse</source>
        <translation>Sin ratón</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Más ajustes</translation>
    </message>
    <message>
        <source>Try the game</source>
        <translation>Probar el juego</translation>
    </message>
    <message>
        <source>For every user of this computer</source>
        <translation>Para todos los usuarios de este ordenador</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>El juego habla</translation>
    </message>
    <message>
        <source>Spoken questions and words, for children who cannot read yet.</source>
        <translation>Preguntas y palabras habladas, para los niños que aún no saben leer.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>How large the windows are drawn. Automatic picks the largest size that fits the screen well.</source>
        <translation>El tamaño de las ventanas. Automático elige el mayor que cabe bien en la pantalla.</translation>
    </message>
    <message>
        <source>Fill the whole screen</source>
        <translation>Ocupar toda la pantalla</translation>
    </message>
    <message>
        <source>The menu and the games fill the screen; %1 switches while playing.</source>
        <translation>El menú y los juegos ocupan la pantalla; %1 cambia durante el juego.</translation>
    </message>
    <message>
        <source>Lock the game</source>
        <translation>Bloquear el juego</translation>
    </message>
    <message>
        <source>Full screen that a child cannot leave: the close button, Escape and %1 do nothing. To end the game, a parent holds %2 down for two seconds.</source>
        <translation>Pantalla completa que un niño no puede abandonar: el botón de cerrar, Escape y %1 no hacen nada. Para terminar el juego, un adulto mantiene pulsadas %2 durante dos segundos.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the texts, the words and the voice. Automatic follows the desktop&apos;s language.</source>
        <translation>El idioma de los textos, las palabras y la voz. Automático sigue el idioma del escritorio.</translation>
    </message>
    <message>
        <source>Scanning, for one switch</source>
        <translation>Barrido, para un solo pulsador</translation>
    </message>
    <message>
        <source>The highlight steps by itself over the choices, and any key or click chooses what it is on.</source>
        <translation>El resaltado pasa solo de una opción a otra, y cualquier tecla o clic elige aquella en la que está.</translation>
    </message>
    <message>
        <source>Time on each choice</source>
        <translation>Tiempo en cada opción</translation>
    </message>
    <message>
        <source>When scanning, how long the highlight stays on each choice.</source>
        <translation>Durante el barrido, cuánto tiempo permanece el resaltado en cada opción.</translation>
    </message>
    <message>
        <source>How many counts up to</source>
        <translation>«¿Cuántos?» cuenta hasta</translation>
    </message>
    <message>
        <source>Only the numbers up to it are shown: 3, then 5, for a child who is starting to count.</source>
        <translation>Solo se muestran los números hasta ahí: 3, luego 5, para un niño que empieza a contar.</translation>
    </message>
    <message>
        <source>What is this shows</source>
        <translation>«¿Qué es esto?» muestra</translation>
    </message>
    <message>
        <source>Two pictures to choose from instead of three, for a child new to choosing.</source>
        <translation>Dos imágenes para elegir en lugar de tres, para un niño que empieza a elegir.</translation>
    </message>
    <message>
        <source>Shape and Color asks for</source>
        <translation>«Formas y colores» pide</translation>
    </message>
    <message>
        <source>For a child who knows colors but not yet shapes: the color only, then the shape, then both.</source>
        <translation>Para un niño que conoce los colores pero aún no las formas: solo el color, luego la forma, luego ambos.</translation>
    </message>
    <message>
        <source>What sound shows</source>
        <translation>«¿Qué sonido?» muestra</translation>
    </message>
    <message>
        <source>Two words to choose from instead of three, for a child new to choosing.</source>
        <translation>Dos palabras para elegir en lugar de tres, para un niño que empieza a elegir.</translation>
    </message>
    <message>
        <source>A picture with each word in What sound</source>
        <translation>Una imagen con cada palabra en «¿Qué sonido?»</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: the picture of each sound&apos;s thing above its word, chosen like the word.</source>
        <translation>Para un niño que aún no sabe leer: la imagen de lo que hace cada sonido, encima de su palabra, se elige como la palabra.</translation>
    </message>
    <message>
        <source>Say what a wrong choice was</source>
        <translation>Decir qué era una opción equivocada</translation>
    </message>
    <message>
        <source>After a wrong choice the voice names what was chosen and asks again; silent when the game does not speak.</source>
        <translation>Tras una opción equivocada, la voz nombra lo elegido y vuelve a preguntar; en silencio si el juego no habla.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Following the child, each game starts at its easiest and steps up and down, up to the levels set here. Nothing is kept.</source>
        <translation>Siguiendo al niño, cada juego empieza por lo más fácil y sube y baja, hasta los niveles elegidos aquí. No se guarda nada.</translation>
    </message>
    <message>
        <source>Hint after a pause</source>
        <translation>Pista tras una pausa</translation>
    </message>
    <message>
        <source>After this long with nothing chosen, the question is asked again and the right choice gently marked.</source>
        <translation>Tras este tiempo sin elegir nada, se repite la pregunta y se marca suavemente la opción correcta.</translation>
    </message>
    <message>
        <source>Choose by resting the pointer</source>
        <translation>Elegir dejando quieto el puntero</translation>
    </message>
    <message>
        <source>For eye gaze or a head mouse: the pointer resting this long on a choice or a button chooses it.</source>
        <translation>Para control con la mirada o un ratón de cabeza: el puntero quieto este tiempo sobre una opción o un botón la elige.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Automatic (fits the screen)</source>
        <translation>Automático (según la pantalla)</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>The color only</source>
        <translation>Solo el color</translation>
    </message>
    <message>
        <source>The shape only</source>
        <translation>Solo la forma</translation>
    </message>
    <message>
        <source>The color and the shape</source>
        <translation>El color y la forma</translation>
    </message>
    <message>
        <source>Following the child</source>
        <translation>Siguiendo al niño</translation>
    </message>
    <message>
        <source>Fixed at the levels set</source>
        <translation>Fijo, en los niveles elegidos</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 imágenes</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>Locked for every user of this computer by the system&apos;s settings (%1): only “For every user of this computer” changes it.</source>
        <translation>Bloqueado para todos los usuarios de este ordenador por los ajustes del sistema (%1): solo «Para todos los usuarios de este ordenador» lo cambia.</translation>
    </message>
    <message>
        <source>Locked for every user of this computer by the system&apos;s settings (%1).</source>
        <translation>Bloqueado para todos los usuarios de este ordenador por los ajustes del sistema (%1).</translation>
    </message>
    <message>
        <source>Saving replaces %1: choose “Start from the defaults” first.</source>
        <translation>Guardar sustituye %1: elija antes «Empezar con los valores por defecto».</translation>
    </message>
    <message>
        <source>Some settings could not be read:</source>
        <translation>Algunos ajustes no se pudieron leer:</translation>
    </message>
    <message>
        <source>Only an administrator can change the settings of every user (%1): start this program as one, for example with %2.</source>
        <translation>Solo un administrador puede cambiar los ajustes de todos los usuarios (%1): inicie este programa como administrador, por ejemplo con %2.</translation>
    </message>
    <message>
        <source>Only an administrator can change the settings of every user (%1): start this program as one.</source>
        <translation>Solo un administrador puede cambiar los ajustes de todos los usuarios (%1): inicie este programa como administrador.</translation>
    </message>
    <message>
        <source>The settings of every user (%1) cannot be read, so they are not changed here.</source>
        <translation>Los ajustes de todos los usuarios (%1) no se pueden leer, así que no se cambian aquí.</translation>
    </message>
    <message>
        <source>Every setting is back to its default; choose Save to keep them.</source>
        <translation>Cada ajuste ha vuelto a su valor por defecto; elija Guardar para conservarlos.</translation>
    </message>
    <message>
        <source>The game %1 could not be started.</source>
        <translation>No se pudo iniciar el juego %1.</translation>
    </message>
    <message>
        <source>The game has started with the settings shown; nothing is saved.</source>
        <translation>El juego se ha iniciado con los ajustes mostrados; no se ha guardado nada.</translation>
    </message>
    <message>
        <source>To end it, hold %1 down for two seconds.</source>
        <translation>Para terminarlo, mantenga pulsadas %1 durante dos segundos.</translation>
    </message>
    <message>
        <source>Not saved: %1 cannot be read (%2).</source>
        <translation>No guardado: no se puede leer %1 (%2).</translation>
    </message>
    <message>
        <source>Not saved: %1 (%2). The file is as it was.</source>
        <translation>No guardado: %1 (%2). El archivo sigue como estaba.</translation>
    </message>
    <message>
        <source>Saved in %1. The game uses these settings from its next start.</source>
        <translation>Guardado en %1. El juego usa estos ajustes desde su próximo inicio.</translation>
    </message>
    <message>
        <source>“For every user of this computer” saves the settings shown in %1; a user&apos;s own saved settings still count, except for the locked ones.</source>
        <translation>«Para todos los usuarios de este ordenador» guarda los ajustes mostrados en %1; los ajustes guardados de cada usuario siguen contando, salvo los bloqueados.</translation>
    </message>
    <message>
        <source>Our own recordings</source>
        <translation>Nuestras propias grabaciones</translation>
    </message>
    <message>
        <source>A pack of the family&apos;s own pictures, sounds and recordings: the game shows its pictures and plays its sounds, and says a phrase in your voice where the pack has it, and in its own voice elsewhere.</source>
        <translation>Un paquete con las imágenes, los sonidos y las grabaciones de la familia: el juego muestra sus imágenes y hace oír sus sonidos, y dice una frase con su voz donde el paquete la tiene, y con su propia voz en lo demás.</translation>
    </message>
    <message>
        <source>None: the game&apos;s own voice</source>
        <translation>Ninguno: la voz del juego</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Our pictures</source>
        <translation>Nuestras imágenes</translation>
    </message>
    <message>
        <source>Our sounds</source>
        <translation>Nuestros sonidos</translation>
    </message>
    <message>
        <source>Our voice</source>
        <translation>Nuestra voz</translation>
    </message>
    <message>
        <source>Our pictures and sounds among the game&apos;s</source>
        <translation>Nuestras imágenes y sonidos entre los del juego</translation>
    </message>
    <message>
        <source>On: the pack&apos;s pictures and sounds are mixed with the game&apos;s own; off: only the pack&apos;s.</source>
        <translation>Activado: las imágenes y los sonidos del paquete se mezclan con los del juego; desactivado: solo los del paquete.</translation>
    </message>
    <message>
        <source>%1 has changed since this window read it, perhaps saved from another window.</source>
        <translation>%1 ha cambiado desde que esta ventana lo leyó; quizá se guardó desde otra ventana.</translation>
    </message>
    <message>
        <source>Take its values (your changes here are kept), or save yours over the same settings in it.</source>
        <translation>Tome sus valores (sus cambios aquí se conservan), o guarde los suyos sobre los mismos ajustes.</translation>
    </message>
    <message>
        <source>Take the file&apos;s values</source>
        <translation>Tomar los valores del archivo</translation>
    </message>
    <message>
        <source>Save mine</source>
        <translation>Guardar los míos</translation>
    </message>
    <message>
        <source>The values of %1 are shown, with your changes; choose Save to keep them.</source>
        <translation>Se muestran los valores de %1, con sus cambios; elija Guardar para conservarlos.</translation>
    </message>
    <message>
        <source>Some settings are changed and not saved.</source>
        <translation>Algunos ajustes han cambiado y no se han guardado.</translation>
    </message>
    <message>
        <source>Save them for you before the window closes?</source>
        <translation>¿Guardarlos antes de cerrar la ventana?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>The game is in %1; this pack speaks %2: its recordings will not be heard.</source>
        <translation>El juego está en %1; este paquete habla %2: sus grabaciones no se oirán.</translation>
    </message>
    <message>
        <source>Answer by voice</source>
        <translation>Responder con la voz</translation>
    </message>
    <message>
        <source>In English, each game shows a microphone button: after a press (or the M key) the child may say the answer. The microphone listens only then, and nothing heard is kept.</source>
        <translation>En inglés, cada juego muestra un botón de micrófono: tras pulsarlo (o la tecla M) el niño puede decir la respuesta. El micrófono solo escucha entonces, y no se guarda nada de lo oído.</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>y %1 más.</translation>
    </message>
</context>
<context>
    <name>SoundChannel</name>
    <message>
        <source>it is not a wave file that can be played</source>
        <translation>no es un archivo WAV que se pueda reproducir</translation>
    </message>
    <message>
        <source>its format is not one the game plays (%1 Hz, %2 channels, %3 bits)</source>
        <translation>el juego no reproduce su formato (%1 Hz, %2 canales, %3 bits)</translation>
    </message>
    <message>
        <source>the sound is longer than %1 minutes</source>
        <translation>el sonido dura más de %1 minutos</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>no hay ningún banco de sonidos General MIDI instalado</translation>
    </message>
    <message>
        <source>the soundfont %1 cannot be loaded</source>
        <translation>el banco de sonidos %1 no se puede cargar</translation>
    </message>
    <message>
        <source>The sound library is missing: %1; the game plays without sound</source>
        <translation>Falta la biblioteca de sonido: %1; el juego sigue sin sonido</translation>
    </message>
    <message>
        <source>No sound device could be opened (%1); the game plays without sound</source>
        <translation>No se pudo abrir ningún dispositivo de sonido (%1); el juego sigue sin sonido</translation>
    </message>
    <message>
        <source>Cannot open a sound: no file is named</source>
        <translation>No se puede abrir un sonido: no se indica ningún archivo</translation>
    </message>
    <message>
        <source>not a sound file the game can play</source>
        <translation>no es un archivo de sonido que el juego pueda reproducir</translation>
    </message>
    <message>
        <source>the music device is in use</source>
        <translation>el dispositivo de música está ocupado</translation>
    </message>
    <message>
        <source>it is not a MIDI file</source>
        <translation>no es un archivo MIDI</translation>
    </message>
    <message>
        <source>it is not a wave file that can be played (%1)</source>
        <translation>no es un archivo WAV que se pueda reproducir (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Ningún dispositivo MCI abierto</translation>
    </message>
    <message>
        <source>Cannot play %1: it is not a MIDI file that can be played</source>
        <translation>No se puede reproducir %1: no es un archivo MIDI que se pueda reproducir</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <translation>No se puede reproducir %1: %2</translation>
    </message>
    <message>
        <source>The sound library is missing: %1</source>
        <translation>Falta la biblioteca de sonido: %1</translation>
    </message>
    <message>
        <source>The sound library could not start.</source>
        <translation>La biblioteca de sonido no pudo arrancar.</translation>
    </message>
    <message>
        <source>The sound library cannot read this file (%1).</source>
        <translation>La biblioteca de sonido no puede leer este archivo (%1).</translation>
    </message>
    <message>
        <source>The sound library gave a format it cannot use.</source>
        <translation>La biblioteca de sonido entregó un formato que no se puede usar.</translation>
    </message>
</context>
<context>
    <name>SoundImport</name>
    <message>
        <source>This is not a wave file of a kind the program can read.</source>
        <translation>No es un archivo WAV de un tipo que el programa sepa leer.</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>No se puede usar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a sound the program can read: choose another file. (%2)</source>
        <translation>%1 no es un sonido que el programa sepa leer: elija otro archivo. (%2)</translation>
    </message>
</context>
<context>
    <name>SquareChooser</name>
    <message>
        <source>The part of the picture kept</source>
        <translation>La parte de la imagen que se conserva</translation>
    </message>
    <message>
        <source>The arrow keys move the square, + and - make it larger or smaller.</source>
        <translation>Las flechas mueven el cuadrado; + y - lo agrandan o lo achican.</translation>
    </message>
    <message>
        <source>A square of %1 pixels, %2 from the left and %3 from the top. The arrow keys move it, + and - make it larger or smaller.</source>
        <translation>Un cuadrado de %1 píxeles, a %2 de la izquierda y %3 de arriba. Las flechas lo mueven; + y - lo agrandan o lo achican.</translation>
    </message>
</context>
<context>
    <name>TADODataSet</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está dañado: %2</translation>
    </message>
    <message>
        <source>Cannot perform this operation on an open dataset</source>
        <translation>No se puede hacer esta operación con un conjunto de datos abierto</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the database library is missing: %1</source>
        <translation>falta la biblioteca de base de datos: %1</translation>
    </message>
    <message>
        <source>the database library refused the password</source>
        <translation>la biblioteca de base de datos rechazó la contraseña</translation>
    </message>
    <message>
        <source>the password in %1 does not open it, or it is damaged</source>
        <translation>la contraseña de %1 no lo abre, o está dañado</translation>
    </message>
    <message>
        <source>part of it cannot be read</source>
        <translation>una parte no se puede leer</translation>
    </message>
    <message>
        <source>the database library refused to read it</source>
        <translation>la biblioteca de base de datos se negó a leerlo</translation>
    </message>
    <message>
        <source>Cannot open a lookup in %1 before it is given a key</source>
        <translation>No se puede abrir una búsqueda en %1 sin una clave</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>%1 has no database password</source>
        <translation>%1 no tiene contraseña de base de datos</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it has no table %1</source>
        <translation>no tiene la tabla %1</translation>
    </message>
    <message>
        <source>its table %1 has the wrong columns</source>
        <translation>su tabla %1 no tiene las columnas correctas</translation>
    </message>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>No se puede hacer esta operación con un conjunto de datos cerrado</translation>
    </message>
    <message>
        <source>%1 has no column %2 in table %3</source>
        <translation>%1 no tiene la columna %2 en la tabla %3</translation>
    </message>
    <message>
        <source>it has no word for %1 in table %2</source>
        <translation>no tiene palabra para %1 en la tabla %2</translation>
    </message>
</context>
<context>
    <name>TAniGIF</name>
    <message>
        <source>the picture is too large</source>
        <translation>la imagen es demasiado grande</translation>
    </message>
    <message>
        <source>it is not a picture the game can show</source>
        <translation>no es una imagen que el juego pueda mostrar</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>Tform_howmany</name>
    <message>
        <source>How many apples?</source>
        <translation>¿Cuántas manzanas?</translation>
    </message>
    <message>
        <source>How many mugs?</source>
        <translation>¿Cuántas tazas?</translation>
    </message>
    <message>
        <source>How many fish?</source>
        <translation>¿Cuántos peces?</translation>
    </message>
    <message>
        <source>How many flowers?</source>
        <translation>¿Cuántas flores?</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>manzana</translation>
    </message>
    <message>
        <source>mug</source>
        <translation>taza</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>pez</translation>
    </message>
    <message>
        <source>flower</source>
        <translation>flor</translation>
    </message>
</context>
<context>
    <name>Tform_main</name>
    <message>
        <source>How many</source>
        <translation>¿Cuántos?</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Enhance the recognition </source>
        <translation>Aprender a</translation>
    </message>
    <message>
        <source>ability of  the number</source>
        <translation>reconocer los números</translation>
    </message>
    <message>
        <source>What is this</source>
        <translation>¿Qué es?</translation>
    </message>
    <message>
        <source>50 kinds of ordinary things</source>
        <translation>50 cosas de cada día</translation>
    </message>
    <message>
        <source>Color&amp;&amp;Shape</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>5 kinds of shape ,7 kinds </source>
        <translation>5 formas y</translation>
    </message>
    <message>
        <source>of color</source>
        <translation>7 colores</translation>
    </message>
    <message>
        <source>What sound</source>
        <translation>¿Qué suena?</translation>
    </message>
    <message>
        <source>37 kinds of sound</source>
        <translation>37 sonidos</translation>
    </message>
    <message>
        <source>Select Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Music 1</source>
        <translation>Música 1</translation>
    </message>
    <message>
        <source>Music 2</source>
        <translation>Música 2</translation>
    </message>
    <message>
        <source>Music 3</source>
        <translation>Música 3</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Sin música</translation>
    </message>
    <message>
        <source>Learning games for ages 3 to 6</source>
        <translation>Juegos para aprender de 3 a 6 años</translation>
    </message>
    <message>
        <source>Click the banner</source>
        <translation>Haz clic en el cartel</translation>
    </message>
    <message>
        <source>Vellorin 1.0</source>
        <translation>Vellorin 1.0</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Tform_sac</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>elliptoid</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Color  :</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Shape :</source>
        <translation>Forma:</translation>
    </message>
</context>
<context>
    <name>Tform_ws</name>
    <message>
        <source>Press to hear again</source>
        <translation>Pulsa para oírlo otra vez</translation>
    </message>
    <message>
        <source>Hear the sound again</source>
        <translation>Escuchar el sonido otra vez</translation>
    </message>
</context>
<context>
    <name>VoiceButton</name>
    <message>
        <source> The game goes on without answering by voice.</source>
        <translation> El juego sigue sin responder con la voz.</translation>
    </message>
    <message>
        <source>Answer by voice</source>
        <translation>Responder con la voz</translation>
    </message>
    <message>
        <source>Answer by voice (M)</source>
        <translation>Responder con la voz (M)</translation>
    </message>
</context>
<context>
    <name>VoiceChannel</name>
    <message>
        <source>; the game goes on without that voice</source>
        <translation>; el juego sigue sin esa voz</translation>
    </message>
</context>
<context>
    <name>packwriter</name>
    <message>
        <source>A pack&apos;s name may hold letters, digits, dashes, underscores and dots.</source>
        <translation>El nombre de un paquete puede tener letras, cifras, guiones, guiones bajos y puntos.</translation>
    </message>
    <message>
        <source>The game has no such language.</source>
        <translation>El juego no tiene ese idioma.</translation>
    </message>
    <message>
        <source>The game says no such phrase.</source>
        <translation>El juego no dice esa frase.</translation>
    </message>
    <message>
        <source>The pack&apos;s folder is a link; it is left alone.</source>
        <translation>La carpeta del paquete es un enlace; no se toca.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be taken away.</source>
        <translation>No se puede quitar %1.</translation>
    </message>
    <message>
        <source>Write the word the child will read.</source>
        <translation>Escriba la palabra que leerá el niño.</translation>
    </message>
    <message>
        <source>The word may be at most %1 letters long.</source>
        <translation>La palabra puede tener como máximo %1 letras.</translation>
    </message>
    <message>
        <source>The word must fit on one line.</source>
        <translation>La palabra debe caber en una línea.</translation>
    </message>
    <message>
        <source>%1 in the pack is a link; it is left alone.</source>
        <translation>%1 del paquete es un enlace; no se toca.</translation>
    </message>
    <message>
        <source>The game&apos;s settings give no database password.</source>
        <translation>Los ajustes del juego no dan ninguna contraseña para la base de datos.</translation>
    </message>
    <message>
        <source>The recording of the word cannot be used: %1</source>
        <translation>No se puede usar la grabación de la palabra: %1</translation>
    </message>
    <message>
        <source>The pack has no such thing.</source>
        <translation>El paquete no contiene nada así.</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1</source>
        <translation>No se puede usar el sonido: %1</translation>
    </message>
    <message>
        <source>%1 in the pack is not a folder; it is left alone.</source>
        <translation>%1 en el paquete no es una carpeta; no se toca.</translation>
    </message>
    <message>
        <source>%1 in the pack is not a plain file; it is left alone.</source>
        <translation>%1 en el paquete no es un archivo normal; no se toca.</translation>
    </message>
</context>
</TS>
