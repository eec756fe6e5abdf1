<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="dialogs.discoverTitle"><source></source><translation>See what’s around you</translation></message>
    <message id="dialogs.discoverText"><source></source><translation>Hold up your phone and find what others have left right where you stand.</translation></message>
    <message id="dialogs.dropTitle"><source></source><translation>Leave your mark</translation></message>
    <message id="dialogs.dropText"><source></source><translation>Drop a photo, a video or a sound. It stays at that spot for others to find.</translation></message>
    <message id="dialogs.layersTitle"><source></source><translation>Choose your layers</translation></message>
    <message id="dialogs.layersText"><source></source><translation>Follow hashtags you like, or share a private layer with your group.</translation></message>
    <message id="dialogs.friendsTitle"><source></source><translation>Beam it to friends</translation></message>
    <message id="dialogs.friendsText"><source></source><translation>Send a spot across town and watch it land in front of them.</translation></message>
    <message id="dialogs.createAccount"><source></source><translation>Create account</translation></message>
    <message id="dialogs.signIn"><source></source><translation>Sign in</translation></message>
    <message id="dialogs.haveAccount"><source></source><translation>Already have an account?</translation></message>
    <message id="dialogs.noAccount"><source></source><translation>New here?</translation></message>
    <message id="dialogs.orContinueWith"><source></source><translation>or continue with</translation></message>
    <message id="dialogs.legal"><source></source><translation>By continuing you accept the &lt;a href="terms"&gt;Terms&lt;/a&gt; and the &lt;a href="privacy"&gt;Privacy Policy&lt;/a&gt;.</translation></message>
    <message id="dialogs.loginTitle"><source></source><translation>Welcome back</translation></message>
    <message id="dialogs.loginText"><source></source><translation>Sign in to see what’s new around you.</translation></message>
    <message id="dialogs.registerTitle"><source></source><translation>Join in</translation></message>
    <message id="dialogs.registerText"><source></source><translation>It only takes a moment.</translation></message>
    <message id="dialogs.username"><source></source><translation>Username</translation></message>
    <message id="dialogs.usernameOrEmail"><source></source><translation>Username or email</translation></message>
    <message id="dialogs.email"><source></source><translation>Email</translation></message>
    <message id="dialogs.password"><source></source><translation>Password</translation></message>
    <message id="dialogs.showPassword"><source></source><translation>Show or hide the password</translation></message>
    <message id="dialogs.forgotPassword"><source></source><translation>Forgot password?</translation></message>
    <message id="dialogs.resetTitle"><source></source><translation>Reset password</translation></message>
    <message id="dialogs.resetText"><source></source><translation>Enter your email address and we’ll send you a link to set a new password.</translation></message>
    <message id="dialogs.sendLink"><source></source><translation>Send link</translation></message>
    <message id="dialogs.backToSignIn"><source></source><translation>Back to sign in</translation></message>
    <message id="dialogs.userNameTooShort"><source></source><translation>The username needs at least 3 characters.</translation></message>
    <message id="dialogs.passwordTooShort"><source></source><translation>The password needs at least 6 characters.</translation></message>
    <message id="dialogs.emailBlank"><source></source><translation>Please enter your email address.</translation></message>
    <message id="dialogs.emailInvalid"><source></source><translation>That is not a valid email address.</translation></message>
    <message id="dialogs.loginError"><source></source><translation>Sign-in failed. Please check your details.</translation></message>
    <message id="dialogs.providerError"><source></source><translation>That sign-in didn’t work. Try again or choose another way.</translation></message>
    <message id="dialogs.serverUnreachable"><source></source><translation>Can’t reach the server. Are you offline?</translation></message>
    <message id="dialogs.locationTitle"><source></source><translation>Where are you?</translation></message>
    <message id="dialogs.locationText"><source></source><translation>The app needs your precise location to show the spots around you and to place your own.</translation></message>
    <message id="dialogs.locationConfirm"><source></source><translation>Allow location</translation></message>
    <message id="dialogs.cameraTitle"><source></source><translation>Look through the camera</translation></message>
    <message id="dialogs.cameraText"><source></source><translation>Spots appear in the live picture, and the camera takes the photos and videos that you drop.</translation></message>
    <message id="dialogs.cameraConfirm"><source></source><translation>Allow camera</translation></message>
    <message id="dialogs.microphoneTitle"><source></source><translation>Add some sound</translation></message>
    <message id="dialogs.microphoneText"><source></source><translation>The microphone records sound for your videos and audio clips.</translation></message>
    <message id="dialogs.microphoneConfirm"><source></source><translation>Allow microphone</translation></message>
    <message id="dialogs.backgroundTitle"><source></source><translation>Never miss a spot</translation></message>
    <message id="dialogs.backgroundText"><source></source><translation>With your location in the background, the app can tell you about spots nearby even while it is closed.</translation></message>
    <message id="dialogs.backgroundConfirm"><source></source><translation>Always allow location</translation></message>
    <message id="dialogs.notificationsTitle"><source></source><translation>Stay in the loop</translation></message>
    <message id="dialogs.notificationsText"><source></source><translation>Get a notification when a friend writes or sends you a beam.</translation></message>
    <message id="dialogs.notificationsConfirm"><source></source><translation>Allow notifications</translation></message>
    <message id="dialogs.skip"><source></source><translation>Not now</translation></message>
    <message id="dialogs.usernameTitle"><source></source><translation>One last thing</translation></message>
    <message id="dialogs.usernameText"><source></source><translation>Choose the name by which others will know you.</translation></message>
    <message id="dialogs.usernameConfirm"><source></source><translation>Choose a username</translation></message>
    <message id="dialogs.updateTitle"><source></source><translation>Time to update</translation></message>
    <message id="dialogs.updateAppVersioniOS"><source></source><translation>This version of the app is too old. Please get version {0} or later from the App Store.</translation></message>
    <message id="dialogs.updateAppVersionAndroid"><source></source><translation>This version of the app is too old. Please get version {0} or later from Google Play.</translation></message>
    <message id="dialogs.creatorTitle"><source></source><translation>Spot creator</translation></message>
    <message id="dialogs.creatorPage"><source></source><translation>Page %1</translation></message>
    <message id="dialogs.back"><source></source><translation>Back</translation></message>
    <message id="dialogs.next"><source></source><translation>Next</translation></message>
</context>
</TS>
