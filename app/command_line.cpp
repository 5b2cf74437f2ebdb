/*
 * Reads the raw arguments before any QApplication exists. poteden's help and version options and
 * Qt's own options, the latter registered but hidden from help, are handed to one parser. Help,
 * version, an unknown option or a stray argument each yield an exit status. No arguments, or only
 * known options, yield nothing, so the calculator starts.
 */
#include "app/command_line.h"

#include "app_info.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace poteden {

namespace {

// Status for every usage error: an unknown option, a missing value or a positional argument.
constexpr int kUsageError = 2;

// What QGuiApplication, QApplication and the X11 platform plugin take from the
// command line themselves; each is accepted with one dash or two.
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "geometry", "title", "icon", "session", "style", "stylesheet", "display", "name",
    "visual", "qmljsdebugger",
};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "testability"};

void addQtOptions(QCommandLineParser& parser)
{
    for (const char* name : kQtOptionsWithValue) {
        // The value name only makes the parser expect a value, so "-style fusion" takes "fusion"
        // instead of leaving it as a positional argument; help never shows it, as the option is
        // hidden.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void print(std::FILE* stream, const QString& text)
{
    // Encoded for the locale as the terminal expects, and flushed at once so standard output and
    // standard error lines keep their order.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

int usageError(const QString& problem)
{
    print(stderr, QStringLiteral("poteden: %1 Try 'poteden --help'.\n").arg(problem));
    return kUsageError;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv)
{
    QStringList arguments;
    // Decoded from the locale's encoding, the same one print writes back in.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Only the program name: nothing to parse, so the calculator starts.
    if (arguments.size() <= 1)
        return std::nullopt;

    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform xcb), so every word is a long option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "ぽてこ電卓２: a desktop scientific calculator with a Japanese interface.\n"
        "Qt's own options, such as -platform NAME, -style NAME and -display DISPLAY, are accepted too.\n"
        "The files it keeps are listed in its manual page, poteden(1)."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);

    // Fails on an option nobody registered or on a value option given no value.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        // The usage line names the program as it was started, which the parser
        // learns from the application object.
        QCoreApplication named(argc, argv);
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("poteden %1 (%2)\nCopyright the poteden authors. MIT License.\n")
                          .arg(QString::fromLatin1(kVersion), QString::fromLatin1(kReleaseDate)));
        return 0;
    }
    // Only the first stray argument is named in the message.
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("Unexpected argument '%1': poteden opens no files.")
                              .arg(parser.positionalArguments().constFirst()));
    return std::nullopt;
}

}  // namespace poteden
