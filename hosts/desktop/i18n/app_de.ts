<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="app.skip"><source></source><translation>Überspringen</translation></message>
    <message id="app.save"><source></source><translation>Speichern</translation></message>
    <message id="app.saveToAlbumTitle"><source></source><translation>Im Album speichern?</translation></message>
    <message id="app.saveToAlbumMessage"><source></source><translation>Die App kann eine Kopie deiner Fotos und Videos in deinem Fotoalbum ablegen.</translation></message>
    <message id="app.simulatedDevice"><source></source><translation>Simuliertes Gerät</translation></message>
    <message id="app.share"><source></source><translation>Teilen</translation></message>
    <message id="app.copy"><source></source><translation>In die Zwischenablage kopieren</translation></message>
    <message id="app.allow"><source></source><translation>Erlauben</translation></message>
    <message id="app.deny"><source></source><translation>Nicht erlauben</translation></message>
    <message id="app.permission.CAMERA"><source></source><translation>Darf diese App Fotos und Videos aufnehmen?</translation></message>
    <message id="app.permission.RECORD_AUDIO"><source></source><translation>Darf diese App Ton aufnehmen?</translation></message>
    <message id="app.permission.WRITE_EXTERNAL_STORAGE"><source></source><translation>Darf diese App Dateien auf diesem Gerät speichern?</translation></message>
    <message id="app.permission.ACCESS_FINE_LOCATION"><source></source><translation>Darf diese App deinen genauen Standort verwenden?</translation></message>
    <message id="app.permission.ACCESS_BACKGROUND_LOCATION"><source></source><translation>Darf diese App deinen Standort auch verwenden, wenn sie geschlossen ist?</translation></message>
    <message id="app.permission.other"><source></source><translation>Soll diese App die angefragte Berechtigung erhalten?</translation></message>
</context>
</TS>
