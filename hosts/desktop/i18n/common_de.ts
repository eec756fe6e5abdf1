<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="common.close"><source></source><translation>Schließen</translation></message>
</context>
</TS>
