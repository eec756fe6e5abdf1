<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="shell.connecting"><source></source><translation>Verbinden …</translation></message>
    <message id="shell.loggingIn"><source></source><translation>Anmelden …</translation></message>
    <message id="shell.loading"><source></source><translation>Laden …</translation></message>
    <message id="shell.wait"><source></source><translation>Gleich geschafft …</translation></message>
    <message id="shell.ready"><source></source><translation>Bereit</translation></message>
    <message id="shell.motto"><source></source><translation>Hinterlasse etwas, wo du stehst</translation></message>
    <message id="shell.feed"><source></source><translation>Feed</translation></message>
    <message id="shell.notifications"><source></source><translation>Mitteilungen</translation></message>
    <message id="shell.chats"><source></source><translation>Chats</translation></message>
    <message id="shell.addSpot"><source></source><translation>Spot hinzufügen</translation></message>
    <message id="shell.beam"><source></source><translation>Beam senden</translation></message>
    <message id="shell.feedback"><source></source><translation>Feedback geben</translation></message>
    <message id="shell.profile"><source></source><translation>Profil</translation></message>
    <message id="shell.drop"><source></source><translation>Hier einen Spot ablegen</translation></message>
    <message id="shell.spectator"><source></source><translation>Zuschauer</translation></message>
    <message id="shell.spectatorHint"><source></source><translation>In dieser Gruppe kannst du dich umsehen, aber nichts ablegen. Wähle eine andere Ebene, um einen Spot abzulegen.</translation></message>
    <message id="shell.back"><source></source><translation>Zurück</translation></message>
    <message id="shell.forward"><source></source><translation>Vor</translation></message>
    <message id="shell.pageProblem"><source></source><translation>Diese Seite ist nicht erreichbar.&#10;Neuer Versuch …</translation></message>
    <message id="shell.debug.toggle"><source></source><translation>Debug-Anzeige</translation></message>
    <message id="shell.debug.test"><source></source><translation>Der Testgruppe beitreten</translation></message>
    <message id="shell.debug.looks"><source></source><translation>Dargestellt:</translation></message>
    <message id="shell.debug.coarser"><source></source><translation>Gröber</translation></message>
    <message id="shell.debug.finer"><source></source><translation>Feiner</translation></message>
    <message id="shell.debug.choseHiFps"><source></source><translation>60 Bilder pro Sekunde</translation></message>
    <message id="shell.debug.choseLoFps"><source></source><translation>30 Bilder pro Sekunde</translation></message>
    <message id="shell.debug.choseHiRes"><source></source><translation>Auflösung verdoppelt</translation></message>
    <message id="shell.debug.choseLoRes"><source></source><translation>Auflösung halbiert</translation></message>
    <message id="shell.debug.keys"><source></source><translation>W A S D: gehen · Pfeiltasten: drehen · M: aufnehmen · Alt+Links: Seite schließen · Esc: beenden</translation></message>
</context>
</TS>
