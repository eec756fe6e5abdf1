<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="surroundings.all"><source></source><translation>Alle</translation></message>
    <message id="surroundings.allLayers"><source></source><translation>Alle Ebenen anzeigen</translation></message>
    <message id="surroundings.oneLayer"><source></source><translation>Eine Ebene anzeigen</translation></message>
    <message id="surroundings.chooseLayer"><source></source><translation>Ebene wählen</translation></message>
    <message id="surroundings.manageLayers"><source></source><translation>Ebenen verwalten</translation></message>
    <message id="surroundings.favorite"><source></source><translation>Favorit</translation></message>
    <message id="surroundings.openMap"><source></source><translation>Karte öffnen</translation></message>
    <message id="surroundings.offers"><source></source><translation>Angebote in der Nähe</translation></message>
    <message id="surroundings.skipTutorial"><source></source><translation>Tutorial überspringen</translation></message>
</context>
</TS>
