<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>PrivacyWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&quot;Velmora&quot; Privacy Policy</source>
        <translation>Politique de confidentialité de « Velmora »</translation>
    </message>
    <message>
        <source>The privacy policy cannot be shown.
%1: %2</source>
        <translation>Impossible d’afficher la politique de confidentialité.
%1 : %2</translation>
    </message>
</context>
</TS>
