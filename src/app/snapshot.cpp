/*
 * Reads the state of the current screen into a JSON object, then renders that object as compact
 * JSON or as text. Both renderers work from the object alone, so the two outputs carry the same
 * data and neither touches live components. Field names come from the components' own bindings.
 */
#include "snapshot.h"

#include "component.h"
#include "debuglog.h"
#include "scenemanager.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

QJsonObject screenSnapshot(const SceneManager &scenes, const DebugLog &log)
{
    QJsonObject labels;
    QJsonObject panels;
    for (const auto &component : scenes.components()) {
        // Handler fields match no branch and are left out. Labels and panels are keyed by field
        // name across all components, so when two components use the same name, the later one's
        // value replaces the earlier one's.
        for (const ComponentField &field : component->fields()) {
            if (auto *label = std::get_if<Label *>(&field.target)) {
                labels.insert(field.name, (*label)->text());
            } else if (auto *list = std::get_if<LabelList *>(&field.target)) {
                QJsonArray texts;
                for (const Label &item : **list)
                    texts.append(item.text());
                labels.insert(field.name, texts);
            } else if (auto *panel = std::get_if<Panel *>(&field.target)) {
                panels.insert(field.name, (*panel)->isActive());
            } else if (auto *list = std::get_if<PanelList *>(&field.target)) {
                QJsonArray states;
                for (const Panel &item : **list)
                    states.append(item.isActive());
                panels.insert(field.name, states);
            }
        }
    }
    return {
        {u"screen"_s, scenes.currentName()},
        {u"labels"_s, labels},
        {u"panels"_s, panels},
        {u"log"_s, QJsonArray::fromStringList(log.lines())},
    };
}

QByteArray snapshotJson(const QJsonObject &snapshot)
{
    // QJsonObject sorts its keys; the top level keeps the order readers expect.
    const auto compact = [](const QJsonValue &value) {
        // A JSON document holds an array or an object, so the value's kind picks the constructor.
        // A value that is missing from the snapshot comes out as {}.
        return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                               : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    };
    // The name is wrapped in an array so that Qt quotes and escapes it, and the brackets are then
    // cut off: ["Lotto"] has 9 bytes, and mid(1, 7) leaves "Lotto" with its quotes.
    const QByteArray screen = QJsonDocument(QJsonArray{snapshot.value("screen"_L1)}).toJson(QJsonDocument::Compact);
    return "{\"screen\":" + screen.mid(1, screen.size() - 2) + ",\"labels\":" + compact(snapshot.value("labels"_L1))
         + ",\"panels\":" + compact(snapshot.value("panels"_L1)) + ",\"log\":" + compact(snapshot.value("log"_L1))
         + "}";
}

QString snapshotText(const QJsonObject &snapshot)
{
    QString text = "Screen: "_L1 % snapshot.value("screen"_L1).toString() % u'\n';
    // Joins a list field on one line: the panel states true and false become "shown | hidden".
    const auto list = [](const QJsonArray &values) {
        QStringList items;
        for (const QJsonValue &value : values)
            items.append(value.isBool() ? (value.toBool() ? u"shown"_s : u"hidden"_s) : value.toString());
        return items.join(" | "_L1);
    };
    const auto section = [&](const char *title, const QJsonObject &fields) {
        // An empty section prints nothing, not even its title.
        if (fields.isEmpty())
            return;
        text += QLatin1StringView(title) % ":\n"_L1;
        // QJsonObject iterates in key order, so fields appear sorted by name and not in the order
        // they were bound.
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const QJsonValue value = it.value();
            const QString shown = value.isArray() ? list(value.toArray())
                                : value.isBool()  ? (value.toBool() ? u"shown"_s : u"hidden"_s)
                                                  : value.toString();
            text += "  "_L1 % it.key() % ": "_L1 % shown % u'\n';
        }
    };
    section("Labels", snapshot.value("labels"_L1).toObject());
    section("Panels", snapshot.value("panels"_L1).toObject());
    const QJsonArray lines = snapshot.value("log"_L1).toArray();
    if (!lines.isEmpty()) {
        text += "Log:\n"_L1;
        for (const QJsonValue &line : lines)
            text += "  "_L1 % line.toString() % u'\n';
    }
    return text;
}
