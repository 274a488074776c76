#include "sceneregistry.h"

#include "megamillionsresults.h"
#include "navigation.h"
#include "powerballresults.h"

using namespace Qt::Literals::StringLiterals;

namespace {

template<typename T>
ComponentFactory make()
{
    return [](Platform &platform) { return std::make_unique<T>(platform); };
}

} // namespace

QUrl layoutUrl(const QString &name)
{
    return QUrl("qrc:/Lottery/"_L1 % name % ".qml"_L1);
}

QStringList resultsScreenNames()
{
    return {u"MegaMillionsResults"_s, u"PowerBall"_s};
}

SceneRegistry buildSceneRegistry()
{
    SceneRegistry registry;
    const auto add = [&registry](const QString &name, std::vector<ComponentFactory> components) {
        registry.add({name, layoutUrl(name), std::move(components)});
    };
    add(u"StartUp"_s, {make<FirstFirebaseController>()});
    add(u"MainMenu"_s, {make<SceneManagerScript>(), make<ExitAppScript>()});
    add(u"MegaMillionsResults"_s, {make<MegaMillionsResults>(), make<BackToHomeScene>()});
    add(u"PowerBall"_s, {make<PowerBallResults>(), make<BackToHomeScene>()});
    return registry;
}
