#pragma once

#include "component.h"

/** @brief On the start-up screen: opens the main menu 1.5 seconds after creation. */
class FirstFirebaseController final : public Component
{
public:
    explicit FirstFirebaseController(Platform &platform);
    void created() override;
    void LoadMainMenu();
    [[nodiscard]] QString typeName() const override { return QStringLiteral("FirstFirebaseController"); }
};

/** @brief On the main menu: one handler per game button, each opening that game's screen. */
class SceneManagerScript final : public Component
{
public:
    explicit SceneManagerScript(Platform &platform);
    [[nodiscard]] QString typeName() const override { return QStringLiteral("SceneManagerScript"); }

    void GotoPowerBall();
    void GotoMegaMillions();
    void GotoCash4Life();
    void GotoFantasy5();
    void GotoJackpotTriplePlay();
    void GotoLotto();
    void GotoPick2();
    void GotoPick3();
    void GotoPick4();
    void GotoPick5();
};

/** @brief On the main menu: the back key quits the app 0.3 seconds later. */
class ExitAppScript final : public Component
{
public:
    explicit ExitAppScript(Platform &platform);
    void everyFrame() override;
    void CloseAppFunc();
    [[nodiscard]] QString typeName() const override { return QStringLiteral("ExitAppScript"); }
};

/**
 * @brief On every results screen: the back key returns to the main menu. The layout may bind
 * a back control to the handler "GoBack", which does what the back key does.
 */
class BackToHomeScene final : public Component
{
public:
    explicit BackToHomeScene(Platform &platform);
    void everyFrame() override;
    void GoBack();
    [[nodiscard]] QString typeName() const override { return QStringLiteral("BackToHomeScene"); }
};
