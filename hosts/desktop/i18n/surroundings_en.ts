<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="surroundings.all"><source></source><translation>All</translation></message>
    <message id="surroundings.allLayers"><source></source><translation>Show all layers</translation></message>
    <message id="surroundings.oneLayer"><source></source><translation>Show one layer</translation></message>
    <message id="surroundings.chooseLayer"><source></source><translation>Choose a layer</translation></message>
    <message id="surroundings.manageLayers"><source></source><translation>Manage layers</translation></message>
    <message id="surroundings.favorite"><source></source><translation>Favourite</translation></message>
    <message id="surroundings.openMap"><source></source><translation>Open the map</translation></message>
    <message id="surroundings.offers"><source></source><translation>Offers nearby</translation></message>
    <message id="surroundings.skipTutorial"><source></source><translation>Skip tutorial</translation></message>
</context>
</TS>
