<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
