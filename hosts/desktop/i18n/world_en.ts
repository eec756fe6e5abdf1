<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="world.masks"><source></source><translation>Masks</translation></message>
    <message id="world.noMask"><source></source><translation>No mask</translation></message>
    <message id="world.nearby"><source></source><translation>%1 nearby</translation></message>
    <message id="world.locationOff"><source></source><translation>Location is off</translation></message>
    <message id="world.locationOffHint"><source></source><translation>Turn it on to see what is around you.</translation></message>
    <message id="world.showSpots"><source></source><translation>Show spots</translation></message>
    <message id="world.spawn"><source></source><translation>Call a wanderer</translation></message>
    <message id="world.mask-cat"><source></source><translation>Cat</translation></message>
    <message id="world.mask-crown"><source></source><translation>Crown</translation></message>
    <message id="world.mask-flowers"><source></source><translation>Flowers</translation></message>
    <message id="world.mask-fox"><source></source><translation>Fox</translation></message>
    <message id="world.mask-hero"><source></source><translation>Hero</translation></message>
    <message id="world.mask-moustache"><source></source><translation>Moustache</translation></message>
    <message id="world.mask-robot"><source></source><translation>Robot</translation></message>
    <message id="world.mask-shades"><source></source><translation>Sunglasses</translation></message>
</context>
</TS>
