/*
 * Moves between screens in answer to buttons, the back key and a timer. The constructors bind
 * handler names to methods, and those methods end in loadScene() or, for leaving the app,
 * quitApplication(). Two components ask for the back key in everyFrame(): ExitAppScript acts after
 * a delay, BackToHomeScene at once.
 */
#include "navigation.h"

using namespace Qt::Literals::StringLiterals;

FirstFirebaseController::FirstFirebaseController(Platform &platform)
    : Component(platform)
{
    bindHandler(u"LoadMainMenu"_s, [this] { LoadMainMenu(); });
}

void FirstFirebaseController::created()
{
    // The timer and the bound handler share LoadMainMenu(), so a control bound to it can open the
    // menu before the time is up.
    invokeAfter(1.5, [this] { LoadMainMenu(); });
}

void FirstFirebaseController::LoadMainMenu()
{
    loadScene(u"MainMenu"_s);
}

SceneManagerScript::SceneManagerScript(Platform &platform)
    : Component(platform)
{
    bindHandler(u"GotoPowerBall"_s, [this] { GotoPowerBall(); });
    bindHandler(u"GotoMegaMillions"_s, [this] { GotoMegaMillions(); });
    bindHandler(u"GotoCash4Life"_s, [this] { GotoCash4Life(); });
    bindHandler(u"GotoFantasy5"_s, [this] { GotoFantasy5(); });
    bindHandler(u"GotoJackpotTriplePlay"_s, [this] { GotoJackpotTriplePlay(); });
    bindHandler(u"GotoLotto"_s, [this] { GotoLotto(); });
    bindHandler(u"GotoPick2"_s, [this] { GotoPick2(); });
    bindHandler(u"GotoPick3"_s, [this] { GotoPick3(); });
    bindHandler(u"GotoPick4"_s, [this] { GotoPick4(); });
    bindHandler(u"GotoPick5"_s, [this] { GotoPick5(); });
}

void SceneManagerScript::GotoPowerBall() { loadScene(u"PowerBall"_s); }
// The one scene whose name is not the method's name without "Goto"; making it match the others
// would ask for a different scene.
void SceneManagerScript::GotoMegaMillions() { loadScene(u"MegaMillionsResults"_s); }
void SceneManagerScript::GotoCash4Life() { loadScene(u"Cash4Life"_s); }
void SceneManagerScript::GotoFantasy5() { loadScene(u"Fantasy5"_s); }
void SceneManagerScript::GotoJackpotTriplePlay() { loadScene(u"JackpotTriplePlay"_s); }
void SceneManagerScript::GotoLotto() { loadScene(u"Lotto"_s); }
void SceneManagerScript::GotoPick2() { loadScene(u"Pick2"_s); }
void SceneManagerScript::GotoPick3() { loadScene(u"Pick3"_s); }
void SceneManagerScript::GotoPick4() { loadScene(u"Pick4"_s); }
void SceneManagerScript::GotoPick5() { loadScene(u"Pick5"_s); }

ExitAppScript::ExitAppScript(Platform &platform)
    : Component(platform)
{
    bindHandler(u"CloseAppFunc"_s, [this] { CloseAppFunc(); });
}

void ExitAppScript::everyFrame()
{
    // The wait belongs to the back key alone: the bound handler calls CloseAppFunc() directly and
    // quits without it.
    if (backKeyWentDown())
        invokeAfter(0.3, [this] { CloseAppFunc(); });
}

void ExitAppScript::CloseAppFunc()
{
    quitApplication();
}

BackToHomeScene::BackToHomeScene(Platform &platform)
    : Component(platform)
{
    bindHandler(u"GoBack"_s, [this] { GoBack(); });
}

void BackToHomeScene::everyFrame()
{
    if (backKeyWentDown())
        GoBack();
}

void BackToHomeScene::GoBack()
{
    loadScene(u"MainMenu"_s);
}
