<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>a dress-up game by</source>
        <translation>un jeu d’habillage créé par</translation>
    </message>
</context>
<context>
    <name>Callout</name>
    <message>
        <source>Warning: your device has only %1 Mb of RAM memory.<byte value="xd"/>
&apos;Velmora&apos; game requires at least %2 Mb of RAM memory.<byte value="xd"/>
Your device has insufficient amount of RAM %3.</source>
        <translation>Attention&#xa0;: votre appareil n’a que %1&#xa0;Mo de mémoire vive.<byte value="xd"/>
Le jeu «&#xa0;Velmora&#xa0;» demande au moins %2&#xa0;Mo de mémoire vive.<byte value="xd"/>
Votre appareil n’a pas assez de mémoire vive %3.</translation>
    </message>
    <message>
        <source>to run &apos;Velmora&apos; game</source>
        <translation>pour faire fonctionner le jeu «&#xa0;Velmora&#xa0;»</translation>
    </message>
    <message>
        <source>to support full number of graphic game effects</source>
        <translation>pour afficher tous les effets graphiques du jeu</translation>
    </message>
    <message>
        <source>Error: expansion pack is missing.<byte value="xd"/>
You need to download the expansion pack.</source>
        <translation>Erreur&#xa0;: le pack d’extension est absent.<byte value="xd"/>
Vous devez télécharger le pack d’extension.</translation>
    </message>
    <message>
        <source>Error: expansion pack cannot be opened.</source>
        <translation>Erreur&#xa0;: impossible d’ouvrir le pack d’extension.</translation>
    </message>
    <message>
        <source>Error: expansion pack is damaged.</source>
        <translation>Erreur&#xa0;: le pack d’extension est endommagé.</translation>
    </message>
    <message>
        <source>The game looked for it here:</source>
        <translation>Le jeu l’a cherché ici&#xa0;:</translation>
    </message>
    <message>
        <source>Warning: what the doll wears cannot be remembered.</source>
        <translation>Attention&#xa0;: le jeu ne pourra pas se souvenir de ce que porte la poupée.</translation>
    </message>
    <message>
        <source>Error: %1 not found.</source>
        <translation>Erreur&#xa0;: %1 introuvable.</translation>
    </message>
    <message>
        <source>Error: %1 cannot be read.</source>
        <translation>Erreur&#xa0;: impossible de lire %1.</translation>
    </message>
    <message>
        <source>Error: %1: %2.</source>
        <translation>Erreur&#xa0;: %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The camera could not be started.</source>
        <translation>Impossible de démarrer la caméra.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>La caméra a été débranchée.</translation>
    </message>
    <message>
        <source>Error: unable to read image.</source>
        <translation>Erreur&#xa0;: impossible de lire l’image.</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Attention&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No pictures have been saved yet.</source>
        <translation>Aucune image n’a encore été enregistrée.</translation>
    </message>
    <message>
        <source>That picture is no longer in the folder.</source>
        <translation>Cette image n’est plus dans le dossier.</translation>
    </message>
    <message>
        <source>That picture cannot be opened.</source>
        <translation>Cette image ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>The picture could not be deleted.</source>
        <translation>L’image n’a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The picture was not saved: %1 is a file, not a folder.</source>
        <translation>L’image n’a pas été enregistrée&#xa0;: %1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>The picture was not saved: the folder %1 cannot be made.</source>
        <translation>L’image n’a pas été enregistrée&#xa0;: le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>L’image n’a pas été enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The picture was not saved: it could not be made into a PNG.</source>
        <translation>L’image n’a pas été enregistrée&#xa0;: elle n’a pas pu être convertie en PNG.</translation>
    </message>
</context>
<context>
    <name>GrownUp</name>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>For grown-ups</source>
        <translation>Pour les adultes</translation>
    </message>
    <message>
        <source>Lock closing (stays full screen)</source>
        <translation>Verrouiller la fermeture (reste en plein écran)</translation>
    </message>
    <message>
        <source>Camera allowed</source>
        <translation>Caméra autorisée</translation>
    </message>
    <message>
        <source>Keep camera photos</source>
        <translation>Garder les photos de la caméra</translation>
    </message>
    <message>
        <source>Face tracking</source>
        <translation>Suivi du visage</translation>
    </message>
    <message>
        <source>Remember every worn item</source>
        <translation>Retenir tout ce que porte la poupée</translation>
    </message>
    <message>
        <source>Delete every saved picture</source>
        <translation>Supprimer toutes les images enregistrées</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Tap again to delete</source>
        <translation>Touchez encore pour supprimer</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimées</translation>
    </message>
    <message>
        <source>%1 could not be deleted</source>
        <translation>%1 n’ont pas pu être supprimées</translation>
    </message>
    <message>
        <source>Loudest sound</source>
        <translation>Volume maximal</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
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
        <translation>Pour les adultes&#xa0;: combien font %1 plus %2&#xa0;?</translation>
    </message>
    <message>
        <source>For grown-ups: hold the lock for three seconds</source>
        <translation>Pour les adultes&#xa0;: gardez le doigt sur le cadenas trois secondes</translation>
    </message>
    <message>
        <source>Time to rest</source>
        <translation>C’est l’heure de se reposer</translation>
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
        <translation>Politique de confidentialité de «&#xa0;Velmora&#xa0;»</translation>
    </message>
    <message>
        <source>The privacy policy cannot be shown.
%1: %2</source>
        <translation>Impossible d’afficher la politique de confidentialité.
%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>it holds a NUL byte, which the settings library cannot read past</source>
        <translation>il contient un octet NUL, au-delà duquel la bibliothèque de réglages ne peut pas lire</translation>
    </message>
    <message>
        <source>the settings library cannot read it</source>
        <translation>la bibliothèque de réglages ne peut pas le lire</translation>
    </message>
    <message>
        <source>it holds lines the settings library would not keep</source>
        <translation>il contient des lignes que la bibliothèque de réglages ne garderait pas</translation>
    </message>
    <message>
        <source>the settings library cannot write it</source>
        <translation>la bibliothèque de réglages ne peut pas l’écrire</translation>
    </message>
    <message>
        <source>the settings library cannot write it back as it read it</source>
        <translation>la bibliothèque de réglages ne peut pas le réécrire tel qu’elle l’a lu</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <source>the folder does not exist and cannot be made</source>
        <translation>le dossier n’existe pas et ne peut pas être créé</translation>
    </message>
    <message>
        <source>a file stands where a folder must be</source>
        <translation>un fichier se trouve à la place d’un dossier</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>impossible d’écrire dans le dossier (%1)</translation>
    </message>
    <message>
        <source>the file is too short for the header</source>
        <translation>le fichier est trop court pour son en-tête</translation>
    </message>
    <message>
        <source>a block length in the header is not a positive number</source>
        <translation>une longueur de bloc dans l’en-tête n’est pas un nombre positif</translation>
    </message>
    <message>
        <source>the index runs past the end of the file</source>
        <translation>l’index dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>the header claims an index larger than %1 bytes</source>
        <translation>l’en-tête annonce un index de plus de %1 octets</translation>
    </message>
    <message>
        <source>the index holds a byte above 127</source>
        <translation>l’index contient un octet supérieur à 127</translation>
    </message>
    <message>
        <source>the offset block has fewer than two lines per name</source>
        <translation>le bloc des positions a moins de deux lignes par nom</translation>
    </message>
    <message>
        <source>the index names no pictures</source>
        <translation>l’index ne nomme aucune image</translation>
    </message>
    <message>
        <source>not a playable sound file (%1)</source>
        <translation>fichier son illisible (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels, and a sound has 1 to %2</source>
        <translation>il a %1 canaux, alors qu’un son en a de 1 à %2</translation>
    </message>
    <message>
        <source>its sample rate is %1 Hz, and a sound has %2 to %3 Hz</source>
        <translation>sa fréquence d’échantillonnage est de %1&#xa0;Hz, alors qu’un son va de %2 à %3&#xa0;Hz</translation>
    </message>
    <message>
        <source>its header does not say how long it is</source>
        <translation>son en-tête n’indique pas sa durée</translation>
    </message>
    <message>
        <source>it is longer than %1 seconds</source>
        <translation>il dure plus de %1 secondes</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>impossible à ouvrir (%1)</translation>
    </message>
    <message>
        <source>its header runs past %1 bytes</source>
        <translation>son en-tête dépasse %1 octets</translation>
    </message>
    <message>
        <source>not a readable sound file (%1)</source>
        <translation>fichier son illisible (%1)</translation>
    </message>
    <message>
        <source>has %1 of its %2 lines</source>
        <translation>n’a que %1 de ses %2 lignes</translation>
    </message>
    <message>
        <source>line %1 (&quot;%2&quot;) is not a whole number of milliseconds and counts as 0</source>
        <translation>la ligne %1 («&#xa0;%2&#xa0;») n’est pas un nombre entier de millisecondes et compte pour 0</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>c’est un tube nommé (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>an entry claims more than %1 bytes, more than any picture holds</source>
        <translation>une entrée annonce plus de %1 octets, plus qu’aucune image n’en contient</translation>
    </message>
    <message>
        <source>it holds more than %1 elements</source>
        <translation>il contient plus de %1 éléments</translation>
    </message>
    <message>
        <source>it is nested more than %1 levels deep</source>
        <translation>il est imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation>impossible d’écrire (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>cannot use &quot;%1&quot; as the camera picture: %2; playing without a camera</source>
        <translation>impossible d’utiliser «&#xa0;%1&#xa0;» comme image de la caméra&#xa0;: %2&#xa0;; le jeu continue sans caméra</translation>
    </message>
    <message>
        <source>no file was named after %1</source>
        <translation>aucun fichier n’a été indiqué après %1</translation>
    </message>
    <message>
        <source>it holds tables more than %1 deep</source>
        <translation>il contient des tableaux imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>the folder holds no picture</source>
        <translation>le dossier ne contient aucune image</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Camera resolution</source>
        <translation>Résolution de la caméra</translation>
    </message>
    <message>
        <source>Camera width = %1, height = %2</source>
        <translation>Caméra&#xa0;: largeur %1, hauteur %2</translation>
    </message>
    <message>
        <source>Camera not available</source>
        <translation>Caméra non disponible</translation>
    </message>
</context>
</TS>
