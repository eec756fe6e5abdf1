<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="dialogs.discoverTitle"><source></source><translation>Sieh dich um</translation></message>
    <message id="dialogs.discoverText"><source></source><translation>Halte dein Handy hoch und finde, was andere genau hier hinterlassen haben.</translation></message>
    <message id="dialogs.dropTitle"><source></source><translation>Hinterlasse Spuren</translation></message>
    <message id="dialogs.dropText"><source></source><translation>Lege Fotos, Videos und Töne ab. Andere finden sie genau dort.</translation></message>
    <message id="dialogs.layersTitle"><source></source><translation>Wähle deine Ebenen</translation></message>
    <message id="dialogs.layersText"><source></source><translation>Folge Hashtags oder teile eine private Ebene mit deiner Gruppe.</translation></message>
    <message id="dialogs.friendsTitle"><source></source><translation>Beame es zu Freunden</translation></message>
    <message id="dialogs.friendsText"><source></source><translation>Schicke einen Spot quer durch die Stadt, und er landet direkt vor ihnen.</translation></message>
    <message id="dialogs.createAccount"><source></source><translation>Konto erstellen</translation></message>
    <message id="dialogs.signIn"><source></source><translation>Anmelden</translation></message>
    <message id="dialogs.haveAccount"><source></source><translation>Du hast schon ein Konto?</translation></message>
    <message id="dialogs.noAccount"><source></source><translation>Neu hier?</translation></message>
    <message id="dialogs.orContinueWith"><source></source><translation>oder weiter mit</translation></message>
    <message id="dialogs.legal"><source></source><translation>Wenn du fortfährst, akzeptierst du die &lt;a href="terms"&gt;Nutzungsbedingungen&lt;/a&gt; und den &lt;a href="privacy"&gt;Datenschutz&lt;/a&gt;.</translation></message>
    <message id="dialogs.loginTitle"><source></source><translation>Willkommen zurück</translation></message>
    <message id="dialogs.loginText"><source></source><translation>Sieh nach, was es Neues gibt.</translation></message>
    <message id="dialogs.registerTitle"><source></source><translation>Mach mit</translation></message>
    <message id="dialogs.registerText"><source></source><translation>Es dauert nur einen Moment.</translation></message>
    <message id="dialogs.username"><source></source><translation>Benutzername</translation></message>
    <message id="dialogs.usernameOrEmail"><source></source><translation>Benutzername oder E-Mail</translation></message>
    <message id="dialogs.email"><source></source><translation>E-Mail</translation></message>
    <message id="dialogs.password"><source></source><translation>Passwort</translation></message>
    <message id="dialogs.showPassword"><source></source><translation>Passwort zeigen oder verbergen</translation></message>
    <message id="dialogs.forgotPassword"><source></source><translation>Passwort vergessen?</translation></message>
    <message id="dialogs.resetTitle"><source></source><translation>Passwort zurücksetzen</translation></message>
    <message id="dialogs.resetText"><source></source><translation>Gib deine E-Mail-Adresse ein, und wir schicken dir einen Link für ein neues Passwort.</translation></message>
    <message id="dialogs.sendLink"><source></source><translation>Link senden</translation></message>
    <message id="dialogs.backToSignIn"><source></source><translation>Zurück zur Anmeldung</translation></message>
    <message id="dialogs.userNameTooShort"><source></source><translation>Der Benutzername braucht mindestens 3 Zeichen.</translation></message>
    <message id="dialogs.passwordTooShort"><source></source><translation>Das Passwort braucht mindestens 6 Zeichen.</translation></message>
    <message id="dialogs.emailBlank"><source></source><translation>Bitte gib deine E-Mail-Adresse ein.</translation></message>
    <message id="dialogs.emailInvalid"><source></source><translation>Das ist keine gültige E-Mail-Adresse.</translation></message>
    <message id="dialogs.loginError"><source></source><translation>Anmeldung fehlgeschlagen. Bitte prüfe deine Angaben.</translation></message>
    <message id="dialogs.providerError"><source></source><translation>Das hat nicht geklappt. Versuche es noch einmal oder wähle einen anderen Weg.</translation></message>
    <message id="dialogs.serverUnreachable"><source></source><translation>Der Server ist nicht erreichbar. Bist du offline?</translation></message>
    <message id="dialogs.locationTitle"><source></source><translation>Wo bist du?</translation></message>
    <message id="dialogs.locationText"><source></source><translation>Die App braucht deinen genauen Standort, um Spots in deiner Nähe zu zeigen und deine eigenen zu platzieren.</translation></message>
    <message id="dialogs.locationConfirm"><source></source><translation>Standort erlauben</translation></message>
    <message id="dialogs.cameraTitle"><source></source><translation>Schau durch die Kamera</translation></message>
    <message id="dialogs.cameraText"><source></source><translation>Spots erscheinen im Livebild, und mit der Kamera nimmst du deine Fotos und Videos auf.</translation></message>
    <message id="dialogs.cameraConfirm"><source></source><translation>Kamera erlauben</translation></message>
    <message id="dialogs.microphoneTitle"><source></source><translation>Mit Ton ist es schöner</translation></message>
    <message id="dialogs.microphoneText"><source></source><translation>Das Mikrofon nimmt den Ton für deine Videos und Audioclips auf.</translation></message>
    <message id="dialogs.microphoneConfirm"><source></source><translation>Mikrofon erlauben</translation></message>
    <message id="dialogs.backgroundTitle"><source></source><translation>Verpasse keinen Spot</translation></message>
    <message id="dialogs.backgroundText"><source></source><translation>Mit dem Standort im Hintergrund meldet dir die App Spots in der Nähe, auch wenn sie geschlossen ist.</translation></message>
    <message id="dialogs.backgroundConfirm"><source></source><translation>Standort immer erlauben</translation></message>
    <message id="dialogs.notificationsTitle"><source></source><translation>Bleib auf dem Laufenden</translation></message>
    <message id="dialogs.notificationsText"><source></source><translation>Lass dich benachrichtigen, wenn dir jemand schreibt oder einen Beam schickt.</translation></message>
    <message id="dialogs.notificationsConfirm"><source></source><translation>Mitteilungen erlauben</translation></message>
    <message id="dialogs.skip"><source></source><translation>Jetzt nicht</translation></message>
    <message id="dialogs.usernameTitle"><source></source><translation>Nur noch eins</translation></message>
    <message id="dialogs.usernameText"><source></source><translation>Wähle den Namen, unter dem dich andere kennen.</translation></message>
    <message id="dialogs.usernameConfirm"><source></source><translation>Benutzernamen wählen</translation></message>
    <message id="dialogs.updateTitle"><source></source><translation>Zeit für ein Update</translation></message>
    <message id="dialogs.updateAppVersioniOS"><source></source><translation>Diese Version der App ist zu alt. Bitte lade Version {0} oder neuer aus dem App Store.</translation></message>
    <message id="dialogs.updateAppVersionAndroid"><source></source><translation>Diese Version der App ist zu alt. Bitte lade Version {0} oder neuer bei Google Play.</translation></message>
    <message id="dialogs.creatorTitle"><source></source><translation>Spot-Editor</translation></message>
    <message id="dialogs.creatorPage"><source></source><translation>Seite %1</translation></message>
    <message id="dialogs.back"><source></source><translation>Zurück</translation></message>
    <message id="dialogs.next"><source></source><translation>Weiter</translation></message>
</context>
</TS>
