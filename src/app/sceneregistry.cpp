/*
 * Builds the table of screens, joining each name to a layout address and a list of component
 * factories; no component is made yet. Registrations pass through nested callbacks: results
 * screens first gain a way back to the menu, then every screen gains its service components and is
 * stored.
 */
#include "sceneregistry.h"

#include "megamillionsresults.h"
#include "navigation.h"
#include "powerballresults.h"
#include "scenefamilies.h"

using namespace Qt::Literals::StringLiterals;

// For example, Lotto gives qrc:/Lottery/Lotto.qml, so a screen's name must match its layout file.
QUrl layoutUrl(const QString &name)
{
    return QUrl("qrc:/Lottery/"_L1 % name % ".qml"_L1);
}

QStringList resultsScreenNames()
{
    // Built without service clients, since only the names matter here.
    const SceneRegistry registry = buildSceneRegistry();
    QStringList names;
    for (const char *name : {"PowerBall", "MegaMillionsResults", "Lotto", "Cash4Life", "Fantasy5", "JackpotTriplePlay",
                             "Pick2", "Pick3", "Pick4", "Pick5"}) {
        // A name that has no registered screen is dropped from the list.
        if (registry.find(QLatin1StringView(name)))
            names.append(QLatin1StringView(name));
    }
    return names;
}

SceneRegistry buildSceneRegistry(const ServiceClients *services)
{
    SceneRegistry registry;
    const AddScreen add = [&registry, services](const QString &name, std::vector<ComponentFactory> components) {
        addServiceComponents(name, components, services);
        registry.add({name, layoutUrl(name), std::move(components)});
    };
    const AddScreen addResults = [&add](const QString &name, std::vector<ComponentFactory> components) {
        components.push_back(make<BackToHomeScene>());
        add(name, std::move(components));
    };
    add(u"StartUp"_s, {make<FirstFirebaseController>()});
    add(u"MainMenu"_s, {make<SceneManagerScript>(), make<ExitAppScript>()});
    addResults(u"MegaMillionsResults"_s, {make<MegaMillionsResults>()});
    addResults(u"PowerBall"_s, {make<PowerBallResults>()});
    addDrawScreens(addResults);
    addDigitScreens(addResults);
    return registry;
}
