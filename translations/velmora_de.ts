<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>a dress-up game by</source>
        <translation>ein Anziehspiel von</translation>
    </message>
</context>
<context>
    <name>Callout</name>
    <message>
        <source>Warning: your device has only %1 Mb of RAM memory.<byte value="xd"/>
&apos;Velmora&apos; game requires at least %2 Mb of RAM memory.<byte value="xd"/>
Your device has insufficient amount of RAM %3.</source>
        <translation>Achtung: Ihr Gerät hat nur %1 MB Arbeitsspeicher.<byte value="xd"/>
Das Spiel „Velmora“ braucht mindestens %2 MB Arbeitsspeicher.<byte value="xd"/>
Ihr Gerät hat zu wenig Arbeitsspeicher, %3.</translation>
    </message>
    <message>
        <source>to run &apos;Velmora&apos; game</source>
        <translation>um „Velmora“ zu spielen</translation>
    </message>
    <message>
        <source>to support full number of graphic game effects</source>
        <translation>um alle Grafikeffekte des Spiels zu zeigen</translation>
    </message>
    <message>
        <source>Error: expansion pack is missing.<byte value="xd"/>
You need to download the expansion pack.</source>
        <translation>Fehler: Das Erweiterungspaket fehlt.<byte value="xd"/>
Bitte laden Sie das Erweiterungspaket herunter.</translation>
    </message>
    <message>
        <source>Error: expansion pack cannot be opened.</source>
        <translation>Fehler: Das Erweiterungspaket lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Error: expansion pack is damaged.</source>
        <translation>Fehler: Das Erweiterungspaket ist beschädigt.</translation>
    </message>
    <message>
        <source>The game looked for it here:</source>
        <translation>Das Spiel hat es hier gesucht:</translation>
    </message>
    <message>
        <source>Warning: what the doll wears cannot be remembered.</source>
        <translation>Achtung: Was die Puppe trägt, kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error: %1 not found.</source>
        <translation>Fehler: %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Error: %1 cannot be read.</source>
        <translation>Fehler: %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Error: %1: %2.</source>
        <translation>Fehler: %1: %2.</translation>
    </message>
    <message>
        <source>The camera could not be started.</source>
        <translation>Die Kamera ließ sich nicht einschalten.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>Die Kamera wurde getrennt.</translation>
    </message>
    <message>
        <source>Error: unable to read image.</source>
        <translation>Fehler: Das Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Achtung: %1.</translation>
    </message>
    <message>
        <source>No pictures have been saved yet.</source>
        <translation>Es wurden noch keine Bilder gespeichert.</translation>
    </message>
    <message>
        <source>That picture is no longer in the folder.</source>
        <translation>Dieses Bild ist nicht mehr im Ordner.</translation>
    </message>
    <message>
        <source>That picture cannot be opened.</source>
        <translation>Dieses Bild lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>Das Bild konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The picture was not saved: %1 is a file, not a folder.</source>
        <translation>Das Bild wurde nicht gespeichert: %1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The picture was not saved: the folder %1 cannot be made.</source>
        <translation>Das Bild wurde nicht gespeichert: Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>Das Bild wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The picture was not saved: it could not be made into a PNG.</source>
        <translation>Das Bild wurde nicht gespeichert: Es ließ sich nicht als PNG anlegen.</translation>
    </message>
</context>
<context>
    <name>GrownUp</name>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>For grown-ups</source>
        <translation>Für Erwachsene</translation>
    </message>
    <message>
        <source>Lock closing (stays full screen)</source>
        <translation>Schließen sperren (bleibt im Vollbild)</translation>
    </message>
    <message>
        <source>Camera allowed</source>
        <translation>Kamera erlaubt</translation>
    </message>
    <message>
        <source>Keep camera photos</source>
        <translation>Kamerafotos behalten</translation>
    </message>
    <message>
        <source>Face tracking</source>
        <translation>Gesichtsverfolgung</translation>
    </message>
    <message>
        <source>Remember every worn item</source>
        <translation>Alles merken, was die Puppe trägt</translation>
    </message>
    <message>
        <source>Delete every saved picture</source>
        <translation>Alle gespeicherten Bilder löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Tap again to delete</source>
        <translation>Zum Löschen noch einmal tippen</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>%1 could not be deleted</source>
        <translation>%1 konnten nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Loudest sound</source>
        <translation>Höchste Lautstärke</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>For grown-ups: what is %1 plus %2?</source>
        <translation>Für Erwachsene: Was ist %1 plus %2?</translation>
    </message>
    <message>
        <source>For grown-ups: hold the lock for three seconds</source>
        <translation>Für Erwachsene: das Schloss drei Sekunden lang gedrückt halten</translation>
    </message>
    <message>
        <source>Time to rest</source>
        <translation>Zeit zum Ausruhen</translation>
    </message>
</context>
<context>
    <name>PrivacyWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&quot;Velmora&quot; Privacy Policy</source>
        <translation>„Velmora“ – Datenschutzerklärung</translation>
    </message>
    <message>
        <source>The privacy policy cannot be shown.
%1: %2</source>
        <translation>Die Datenschutzerklärung kann nicht angezeigt werden.
%1: %2</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>it holds a NUL byte, which the settings library cannot read past</source>
        <translation>sie enthält ein NUL-Byte, hinter das die Einstellungsbibliothek nicht lesen kann</translation>
    </message>
    <message>
        <source>the settings library cannot read it</source>
        <translation>die Einstellungsbibliothek kann sie nicht lesen</translation>
    </message>
    <message>
        <source>it holds lines the settings library would not keep</source>
        <translation>sie enthält Zeilen, die die Einstellungsbibliothek nicht behalten würde</translation>
    </message>
    <message>
        <source>the settings library cannot write it</source>
        <translation>die Einstellungsbibliothek kann sie nicht schreiben</translation>
    </message>
    <message>
        <source>the settings library cannot write it back as it read it</source>
        <translation>die Einstellungsbibliothek kann sie nicht so zurückschreiben, wie sie sie gelesen hat</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>the folder does not exist and cannot be made</source>
        <translation>den Ordner gibt es nicht und er lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>a file stands where a folder must be</source>
        <translation>wo ein Ordner sein muss, liegt eine Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>in den Ordner kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the file is too short for the header</source>
        <translation>die Datei ist zu kurz für den Kopfteil</translation>
    </message>
    <message>
        <source>a block length in the header is not a positive number</source>
        <translation>eine Blocklänge im Kopfteil ist keine positive Zahl</translation>
    </message>
    <message>
        <source>the index runs past the end of the file</source>
        <translation>das Verzeichnis reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>the header claims an index larger than %1 bytes</source>
        <translation>laut Kopfteil ist das Verzeichnis größer als %1 Byte</translation>
    </message>
    <message>
        <source>the index holds a byte above 127</source>
        <translation>das Verzeichnis enthält ein Byte über 127</translation>
    </message>
    <message>
        <source>the offset block has fewer than two lines per name</source>
        <translation>der Positionsblock hat weniger als zwei Zeilen pro Name</translation>
    </message>
    <message>
        <source>the index names no pictures</source>
        <translation>das Verzeichnis nennt keine Bilder</translation>
    </message>
    <message>
        <source>not a playable sound file (%1)</source>
        <translation>keine abspielbare Tondatei (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels, and a sound has 1 to %2</source>
        <translation>sie hat %1 Kanäle, ein Ton hat aber 1 bis %2</translation>
    </message>
    <message>
        <source>its sample rate is %1 Hz, and a sound has %2 to %3 Hz</source>
        <translation>ihre Abtastrate ist %1 Hz, ein Ton hat aber %2 bis %3 Hz</translation>
    </message>
    <message>
        <source>its header does not say how long it is</source>
        <translation>ihr Kopfteil sagt nicht, wie lang sie ist</translation>
    </message>
    <message>
        <source>it is longer than %1 seconds</source>
        <translation>sie ist länger als %1 Sekunden</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>lässt sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>its header runs past %1 bytes</source>
        <translation>ihr Kopfteil ist länger als %1 Byte</translation>
    </message>
    <message>
        <source>not a readable sound file (%1)</source>
        <translation>keine lesbare Tondatei (%1)</translation>
    </message>
    <message>
        <source>has %1 of its %2 lines</source>
        <translation>hat %1 von %2 Zeilen</translation>
    </message>
    <message>
        <source>line %1 (&quot;%2&quot;) is not a whole number of milliseconds and counts as 0</source>
        <translation>Zeile %1 („%2“) ist keine ganze Zahl von Millisekunden und zählt als 0</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Byte</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei existiert nicht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es ist eine benannte Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>an entry claims more than %1 bytes, more than any picture holds</source>
        <translation>ein Eintrag gibt mehr als %1 Byte an, mehr als jedes Bild hat</translation>
    </message>
    <message>
        <source>it holds more than %1 elements</source>
        <translation>sie enthält mehr als %1 Elemente</translation>
    </message>
    <message>
        <source>it is nested more than %1 levels deep</source>
        <translation>sie ist mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation>kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>cannot use &quot;%1&quot; as the camera picture: %2; playing without a camera</source>
        <translation>„%1“ kann nicht als Kamerabild dienen: %2; es wird ohne Kamera gespielt</translation>
    </message>
    <message>
        <source>no file was named after %1</source>
        <translation>nach %1 wurde keine Datei angegeben</translation>
    </message>
    <message>
        <source>it holds tables more than %1 deep</source>
        <translation>sie enthält Tabellen, die mehr als %1 Ebenen tief verschachtelt sind</translation>
    </message>
    <message>
        <source>the folder holds no picture</source>
        <translation>der Ordner enthält kein Bild</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Camera resolution</source>
        <translation>Kameraauflösung</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <translation>Kamera: %1 × %2</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <translation>Kamera nicht verfügbar</translation>
    </message>
</context>
</TS>
