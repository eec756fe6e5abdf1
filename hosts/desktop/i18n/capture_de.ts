<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="capture.audio"><source></source><translation>Audio</translation></message>
    <message id="capture.photo"><source></source><translation>Foto</translation></message>
    <message id="capture.video"><source></source><translation>Video</translation></message>
    <message id="capture.takePhoto"><source></source><translation>Foto aufnehmen</translation></message>
    <message id="capture.recordVideo"><source></source><translation>Video aufnehmen</translation></message>
    <message id="capture.recordAudio"><source></source><translation>Ton aufnehmen</translation></message>
    <message id="capture.gallery"><source></source><translation>Galerie</translation></message>
    <message id="capture.swapCamera"><source></source><translation>Kamera wechseln</translation></message>
    <message id="capture.cancel"><source></source><translation>Abbrechen</translation></message>
    <message id="capture.noMicrophone"><source></source><translation>Für Tonaufnahmen braucht die App ein Mikrofon und deine Erlaubnis.</translation></message>
    <message id="capture.failed"><source></source><translation>Das konnte nicht gespeichert werden. Prüfe den freien Speicher und die Verbindung und versuche es noch einmal.</translation></message>
    <message id="capture.retake"><source></source><translation>Wiederholen</translation></message>
    <message id="capture.useAudio"><source></source><translation>Audio nutzen</translation></message>
    <message id="capture.usePhoto"><source></source><translation>Foto nutzen</translation></message>
    <message id="capture.useVideo"><source></source><translation>Video nutzen</translation></message>
    <message id="capture.play"><source></source><translation>Im Vollbild abspielen</translation></message>
    <message id="capture.share"><source></source><translation>Teilen</translation></message>
    <message id="capture.processing"><source></source><translation>Wird vorbereitet…</translation></message>
    <message id="capture.pick"><source></source><translation>Auswählen</translation></message>
    <message id="capture.nothingToPick"><source></source><translation>In diesem Ordner gibt es nichts zur Auswahl</translation></message>
</context>
</TS>
