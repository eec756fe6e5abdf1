<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="app.skip"><source></source><translation>Skip</translation></message>
    <message id="app.save"><source></source><translation>Save</translation></message>
    <message id="app.saveToAlbumTitle"><source></source><translation>Save to your album?</translation></message>
    <message id="app.saveToAlbumMessage"><source></source><translation>The app can keep a copy of the photos and videos you take in your photo album.</translation></message>
    <message id="app.simulatedDevice"><source></source><translation>Simulated device</translation></message>
    <message id="app.share"><source></source><translation>Share</translation></message>
    <message id="app.copy"><source></source><translation>Copy to clipboard</translation></message>
    <message id="app.allow"><source></source><translation>Allow</translation></message>
    <message id="app.deny"><source></source><translation>Don’t allow</translation></message>
    <message id="app.permission.CAMERA"><source></source><translation>Allow this app to take pictures and record video?</translation></message>
    <message id="app.permission.RECORD_AUDIO"><source></source><translation>Allow this app to record audio?</translation></message>
    <message id="app.permission.WRITE_EXTERNAL_STORAGE"><source></source><translation>Allow this app to save files on this device?</translation></message>
    <message id="app.permission.ACCESS_FINE_LOCATION"><source></source><translation>Allow this app to use your precise location?</translation></message>
    <message id="app.permission.ACCESS_BACKGROUND_LOCATION"><source></source><translation>Allow this app to use your location while it is closed?</translation></message>
    <message id="app.permission.other"><source></source><translation>Give this app the permission it asks for?</translation></message>
</context>
</TS>
