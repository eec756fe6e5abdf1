<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="world.masks"><source></source><translation>Masken</translation></message>
    <message id="world.noMask"><source></source><translation>Keine Maske</translation></message>
    <message id="world.nearby"><source></source><translation>%1 in der Nähe</translation></message>
    <message id="world.locationOff"><source></source><translation>Standort ist aus</translation></message>
    <message id="world.locationOffHint"><source></source><translation>Schalte ihn ein, um deine Umgebung zu sehen.</translation></message>
    <message id="world.showSpots"><source></source><translation>Spots zeigen</translation></message>
    <message id="world.spawn"><source></source><translation>Wanderer rufen</translation></message>
    <message id="world.mask-cat"><source></source><translation>Katze</translation></message>
    <message id="world.mask-crown"><source></source><translation>Krone</translation></message>
    <message id="world.mask-flowers"><source></source><translation>Blumen</translation></message>
    <message id="world.mask-fox"><source></source><translation>Fuchs</translation></message>
    <message id="world.mask-hero"><source></source><translation>Held</translation></message>
    <message id="world.mask-moustache"><source></source><translation>Schnurrbart</translation></message>
    <message id="world.mask-robot"><source></source><translation>Roboter</translation></message>
    <message id="world.mask-shades"><source></source><translation>Sonnenbrille</translation></message>
</context>
</TS>
