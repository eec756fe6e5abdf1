<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="upload.running"><source></source><translation>Wird hochgeladen</translation></message>
    <message id="upload.stopped"><source></source><translation>Upload angehalten</translation></message>
    <message id="upload.retry"><source></source><translation>Erneut versuchen</translation></message>
</context>
</TS>
