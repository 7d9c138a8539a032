<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>a dress-up game by</source>
        <translation>un juego de vestir creado por</translation>
    </message>
</context>
<context>
    <name>Callout</name>
    <message>
        <source>Warning: your device has only %1 Mb of RAM memory.<byte value="xd"/>
&apos;Velmora&apos; game requires at least %2 Mb of RAM memory.<byte value="xd"/>
Your device has insufficient amount of RAM %3.</source>
        <translation>Aviso: tu dispositivo solo tiene %1 MB de memoria RAM.<byte value="xd"/>
El juego «Velmora» necesita al menos %2 MB de memoria RAM.<byte value="xd"/>
Tu dispositivo no tiene suficiente memoria RAM %3.</translation>
    </message>
    <message>
        <source>to run &apos;Velmora&apos; game</source>
        <translation>para ejecutar el juego «Velmora»</translation>
    </message>
    <message>
        <source>to support full number of graphic game effects</source>
        <translation>para mostrar todos los efectos gráficos del juego</translation>
    </message>
    <message>
        <source>Error: expansion pack is missing.<byte value="xd"/>
You need to download the expansion pack.</source>
        <translation>Error: falta el paquete de expansión.<byte value="xd"/>
Tienes que descargar el paquete de expansión.</translation>
    </message>
    <message>
        <source>Error: expansion pack cannot be opened.</source>
        <translation>Error: no se puede abrir el paquete de expansión.</translation>
    </message>
    <message>
        <source>Error: expansion pack is damaged.</source>
        <translation>Error: el paquete de expansión está dañado.</translation>
    </message>
    <message>
        <source>The game looked for it here:</source>
        <translation>El juego lo buscó aquí:</translation>
    </message>
    <message>
        <source>Warning: what the doll wears cannot be remembered.</source>
        <translation>Aviso: no se podrá recordar lo que lleva puesto la muñeca.</translation>
    </message>
    <message>
        <source>Error: %1 not found.</source>
        <translation>Error: no se encuentra %1.</translation>
    </message>
    <message>
        <source>Error: %1 cannot be read.</source>
        <translation>Error: no se puede leer %1.</translation>
    </message>
    <message>
        <source>Error: %1: %2.</source>
        <translation>Error: %1: %2.</translation>
    </message>
    <message>
        <source>The camera could not be started.</source>
        <translation>No se pudo encender la cámara.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>La cámara se ha desconectado.</translation>
    </message>
    <message>
        <source>Error: unable to read image.</source>
        <translation>Error: no se puede leer la imagen.</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Aviso: %1.</translation>
    </message>
    <message>
        <source>No pictures have been saved yet.</source>
        <translation>Todavía no se ha guardado ninguna imagen.</translation>
    </message>
    <message>
        <source>That picture is no longer in the folder.</source>
        <translation>Esa imagen ya no está en la carpeta.</translation>
    </message>
    <message>
        <source>That picture cannot be opened.</source>
        <translation>Esa imagen no se puede abrir.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>No se pudo borrar la imagen.</translation>
    </message>
    <message>
        <source>The picture was not saved: %1 is a file, not a folder.</source>
        <translation>La imagen no se ha guardado: %1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>The picture was not saved: the folder %1 cannot be made.</source>
        <translation>La imagen no se ha guardado: no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>La imagen no se ha guardado: %1</translation>
    </message>
    <message>
        <source>The picture was not saved: it could not be made into a PNG.</source>
        <translation>La imagen no se ha guardado: no se pudo convertir en PNG.</translation>
    </message>
</context>
<context>
    <name>GrownUp</name>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>For grown-ups</source>
        <translation>Para adultos</translation>
    </message>
    <message>
        <source>Lock closing (stays full screen)</source>
        <translation>Bloquear el cierre (sigue a pantalla completa)</translation>
    </message>
    <message>
        <source>Camera allowed</source>
        <translation>Cámara permitida</translation>
    </message>
    <message>
        <source>Keep camera photos</source>
        <translation>Guardar las fotos de la cámara</translation>
    </message>
    <message>
        <source>Face tracking</source>
        <translation>Seguimiento de la cara</translation>
    </message>
    <message>
        <source>Remember every worn item</source>
        <translation>Recordar todo lo que lleva la muñeca</translation>
    </message>
    <message>
        <source>Delete every saved picture</source>
        <translation>Borrar todas las imágenes guardadas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Tap again to delete</source>
        <translation>Toca otra vez para borrar</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Borradas</translation>
    </message>
    <message>
        <source>%1 could not be deleted</source>
        <translation>No se pudieron borrar %1</translation>
    </message>
    <message>
        <source>Loudest sound</source>
        <translation>Volumen máximo</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>For grown-ups: what is %1 plus %2?</source>
        <translation>Para adultos: ¿cuánto es %1 más %2?</translation>
    </message>
    <message>
        <source>For grown-ups: hold the lock for three seconds</source>
        <translation>Para adultos: mantén pulsado el candado tres segundos</translation>
    </message>
    <message>
        <source>Time to rest</source>
        <translation>Hora de descansar</translation>
    </message>
</context>
<context>
    <name>PrivacyWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&quot;Velmora&quot; Privacy Policy</source>
        <translation>Política de privacidad de «Velmora»</translation>
    </message>
    <message>
        <source>The privacy policy cannot be shown.
%1: %2</source>
        <translation>No se puede mostrar la política de privacidad.
%1: %2</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>it holds a NUL byte, which the settings library cannot read past</source>
        <translation>contiene un byte NUL, y la biblioteca de configuración no puede leer más allá</translation>
    </message>
    <message>
        <source>the settings library cannot read it</source>
        <translation>la biblioteca de configuración no puede leerlo</translation>
    </message>
    <message>
        <source>it holds lines the settings library would not keep</source>
        <translation>contiene líneas que la biblioteca de configuración no conservaría</translation>
    </message>
    <message>
        <source>the settings library cannot write it</source>
        <translation>la biblioteca de configuración no puede escribirlo</translation>
    </message>
    <message>
        <source>the settings library cannot write it back as it read it</source>
        <translation>la biblioteca de configuración no puede volver a escribirlo tal como lo leyó</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>the folder does not exist and cannot be made</source>
        <translation>la carpeta no existe y no se puede crear</translation>
    </message>
    <message>
        <source>a file stands where a folder must be</source>
        <translation>hay un archivo donde debería haber una carpeta</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>no se puede escribir en la carpeta (%1)</translation>
    </message>
    <message>
        <source>the file is too short for the header</source>
        <translation>el archivo es demasiado corto para la cabecera</translation>
    </message>
    <message>
        <source>a block length in the header is not a positive number</source>
        <translation>una longitud de bloque de la cabecera no es un número positivo</translation>
    </message>
    <message>
        <source>the index runs past the end of the file</source>
        <translation>el índice va más allá del final del archivo</translation>
    </message>
    <message>
        <source>the header claims an index larger than %1 bytes</source>
        <translation>la cabecera indica un índice de más de %1 bytes</translation>
    </message>
    <message>
        <source>the index holds a byte above 127</source>
        <translation>el índice contiene un byte mayor que 127</translation>
    </message>
    <message>
        <source>the offset block has fewer than two lines per name</source>
        <translation>el bloque de posiciones tiene menos de dos líneas por nombre</translation>
    </message>
    <message>
        <source>the index names no pictures</source>
        <translation>el índice no nombra ninguna imagen</translation>
    </message>
    <message>
        <source>not a playable sound file (%1)</source>
        <translation>no es un archivo de sonido reproducible (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels, and a sound has 1 to %2</source>
        <translation>tiene %1 canales, y un sonido tiene de 1 a %2</translation>
    </message>
    <message>
        <source>its sample rate is %1 Hz, and a sound has %2 to %3 Hz</source>
        <translation>su frecuencia de muestreo es de %1 Hz, y un sonido va de %2 a %3 Hz</translation>
    </message>
    <message>
        <source>its header does not say how long it is</source>
        <translation>su cabecera no indica cuánto dura</translation>
    </message>
    <message>
        <source>it is longer than %1 seconds</source>
        <translation>dura más de %1 segundos</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>no se encuentra el archivo</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>its header runs past %1 bytes</source>
        <translation>su cabecera ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>not a readable sound file (%1)</source>
        <translation>no es un archivo de sonido legible (%1)</translation>
    </message>
    <message>
        <source>has %1 of its %2 lines</source>
        <translation>tiene %1 de sus %2 líneas</translation>
    </message>
    <message>
        <source>line %1 (&quot;%2&quot;) is not a whole number of milliseconds and counts as 0</source>
        <translation>la línea %1 («%2») no es un número entero de milisegundos y cuenta como 0</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>an entry claims more than %1 bytes, more than any picture holds</source>
        <translation>una entrada indica más de %1 bytes, más de lo que ocupa cualquier imagen</translation>
    </message>
    <message>
        <source>it holds more than %1 elements</source>
        <translation>contiene más de %1 elementos</translation>
    </message>
    <message>
        <source>it is nested more than %1 levels deep</source>
        <translation>tiene más de %1 niveles de anidación</translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation>no se puede escribir (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>cannot use &quot;%1&quot; as the camera picture: %2; playing without a camera</source>
        <translation>no se puede usar «%1» como imagen de la cámara: %2; se juega sin cámara</translation>
    </message>
    <message>
        <source>no file was named after %1</source>
        <translation>no se indicó ningún archivo después de %1</translation>
    </message>
    <message>
        <source>it holds tables more than %1 deep</source>
        <translation>contiene tablas anidadas en más de %1 niveles</translation>
    </message>
    <message>
        <source>the folder holds no picture</source>
        <translation>la carpeta no contiene ninguna imagen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Camera resolution</source>
        <translation>Resolución de la cámara</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <translation>Cámara: ancho %1, alto %2</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <translation>Cámara no disponible</translation>
    </message>
</context>
</TS>
