<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="shell.connecting"><source></source><translation>Connecting…</translation></message>
    <message id="shell.loggingIn"><source></source><translation>Signing in…</translation></message>
    <message id="shell.loading"><source></source><translation>Loading…</translation></message>
    <message id="shell.wait"><source></source><translation>Almost there…</translation></message>
    <message id="shell.ready"><source></source><translation>Ready</translation></message>
    <message id="shell.motto"><source></source><translation>Leave something where you stand</translation></message>
    <message id="shell.feed"><source></source><translation>Feed</translation></message>
    <message id="shell.notifications"><source></source><translation>Notifications</translation></message>
    <message id="shell.chats"><source></source><translation>Chats</translation></message>
    <message id="shell.addSpot"><source></source><translation>Add a spot</translation></message>
    <message id="shell.beam"><source></source><translation>Send a beam</translation></message>
    <message id="shell.feedback"><source></source><translation>Give feedback</translation></message>
    <message id="shell.profile"><source></source><translation>Profile</translation></message>
    <message id="shell.drop"><source></source><translation>Drop a spot here</translation></message>
    <message id="shell.spectator"><source></source><translation>Spectator</translation></message>
    <message id="shell.spectatorHint"><source></source><translation>You can look around in this group, but not drop anything. Choose another layer to drop a spot.</translation></message>
    <message id="shell.back"><source></source><translation>Back</translation></message>
    <message id="shell.forward"><source></source><translation>Forward</translation></message>
    <message id="shell.pageProblem"><source></source><translation>This page cannot be reached.&#10;Trying again…</translation></message>
    <message id="shell.debug.toggle"><source></source><translation>Debug overlay</translation></message>
    <message id="shell.debug.test"><source></source><translation>Join the test group</translation></message>
    <message id="shell.debug.looks"><source></source><translation>Items with a look:</translation></message>
    <message id="shell.debug.coarser"><source></source><translation>Coarser</translation></message>
    <message id="shell.debug.finer"><source></source><translation>Finer</translation></message>
    <message id="shell.debug.choseHiFps"><source></source><translation>60 frames a second</translation></message>
    <message id="shell.debug.choseLoFps"><source></source><translation>30 frames a second</translation></message>
    <message id="shell.debug.choseHiRes"><source></source><translation>Resolution doubled</translation></message>
    <message id="shell.debug.choseLoRes"><source></source><translation>Resolution halved</translation></message>
    <message id="shell.debug.keys"><source></source><translation>W A S D: walk · Arrow keys: turn · M: record · Alt+Left: close the page · Esc: quit</translation></message>
</context>
</TS>
