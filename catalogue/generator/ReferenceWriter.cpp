/*
 * Writes the HTML reference: a style sheet, an index by family, one page for each process and a
 * list that ties each process tag to its page. Small helpers build the markup from the inside out,
 * and finished bodies go into a common page frame. Plain text is escaped once, at the point where
 * it enters the markup, so each helper's parameters are either plain text or markup and the two
 * must not be swapped.
 */
#include "catalogue/generator/Writers.h"

namespace kv::catalogue {

namespace {

const QString kManualFolder = QStringLiteral("docs/Kelvarinote/");
const QString kReferenceFolder = QStringLiteral("CDPREF/");

// The colours are variables, so the dark scheme only has to redefine those and the rules below
// serve both.
const char* const kStyle =
    R"(:root { color-scheme: light dark; --text: #20242a; --page: #fbfaf7; --soft: #646b76; --rule: #dcd9d0;
  --panel: #f0eee7; --accent: #11677e; }
@media (prefers-color-scheme: dark) {
  :root { --text: #e2e5ea; --page: #1c1f24; --soft: #9aa3b0; --rule: #383d46; --panel: #262a31; --accent: #62c3d9; }
}
body { max-width: 62rem; margin: 0 auto; padding: 1.5rem 1.5rem 4rem; background: var(--page); color: var(--text);
  font: 16px/1.55 system-ui, sans-serif; }
a { color: var(--accent); text-decoration: none; }
a:hover { text-decoration: underline; }
nav, small, .lead, th { color: var(--soft); }
nav a { margin-right: 1em; white-space: nowrap; }
h1 { margin: 1.2rem 0 0; font-size: 2rem; }
h2 { margin-top: 2.2rem; font-size: 1.15rem; }
h3 { margin-bottom: .3rem; font-size: 1rem; }
.lead { margin-top: 0; font-size: 1.15rem; }
table { width: 100%; border-collapse: collapse; }
th { font-size: .85rem; font-weight: 500; }
th, td { padding: .45rem 1rem .45rem 0; border-bottom: 1px solid var(--rule); text-align: left; vertical-align: top; }
td:first-child { width: 11rem; font-weight: 600; }
small { display: block; font-weight: 400; }
code, pre { font: .85rem/1.5 ui-monospace, monospace; }
pre { margin: 0; padding: .8rem 1rem; overflow: auto; max-height: 24rem; border-radius: 6px; background: var(--panel); }
)";

// %1 is the title, %2 the way back to the manual folder and %3 the finished body.
const char* const kPage = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1 - Kelvarinote</title>
<link rel="stylesheet" href="%2reference.css">
</head>
<body>
<nav><a href="%2MANUAL.html">Manual</a> <a href="%2Index.html">All processes</a></nav>
<h1>%1</h1>
%3</body>
</html>
)";

// Takes plain text: nested markup would be escaped and show up as text. The name is repeated in
// the closing tag, so it cannot carry attributes.
QString Element(const QString& name, const QString& text)
{
    return "<" + name + ">" + text.toHtmlEscaped() + "</" + name + ">";
}

QString Link(const QString& target, const QString& text)
{
    // Only the text is escaped; the target goes in as it is.
    return "<a href=\"" + target + "\">" + text.toHtmlEscaped() + "</a>";
}

QString Lead(const QString& text)
{
    return "<p class=\"lead\">" + text.toHtmlEscaped() + "</p>\n";
}

/// The cells are markup already.
QString Row(const QStringList& cells, const QString& kind = "td")
{
    return "<tr><" + kind + ">" + cells.join("</" + kind + "><" + kind + ">") + "</" + kind + "></tr>\n";
}

QString Table(const QString& heading, const QStringList& columns, const QString& rows)
{
    // No rows means no heading either, so a process without options has no empty "Options"
    // section.
    return rows.isEmpty() ? QString()
                          : Element("h2", heading) + "\n<table>\n" + Row(columns, "th") + rows + "</table>\n";
}

QString PageName(const Process& process)
{
    // Used for the file, the link in the index and the list entry, which therefore agree.
    return process.Name.toLower() + ".html";
}

QString NameCell(const Item& item)
{
    // The name goes in unescaped; the pattern for keys leaves no markup characters in it.
    return item.Name() + Element("small", item.Label);
}

QString Examples(const Catalogue& catalogue, const Process& process)
{
    QString html;
    for (const Param& param : process.Params) {
        if (!param.Example.isEmpty()) {
            // The contents are looked up by name; the definition reader has already reported names
            // that have no example file.
            html += Element("h3", param.Name() + ": Examples/" + param.Example) +
                    Element("pre", catalogue.Examples[param.Example]) + "\n";
        }
    }
    return html.isEmpty() ? html : Element("h2", "Example data") + "\n" + html;
}

QString ProcessPage(const Catalogue& catalogue, const Process& process)
{
    QString body = Lead(process.Summary());
    for (const QString& paragraph : process.Help)
        body += Element("p", paragraph) + "\n";

    QString modes;
    for (const Mode& mode : process.Modes) {
        // The outer "small" is put together by hand, because Element would escape the "code"
        // element inside it.
        modes += Row({mode.Name.toHtmlEscaped(), mode.Description.toHtmlEscaped() + "<small>" +
                                                     Element("code", process.Synopsis(mode)) + "</small>"});
    }
    QString params;
    for (const Param& param : process.Params) {
        // Unused slots matter for numbering on the program's pages but have nothing to tell a
        // reader.
        if (!param.Unused()) {
            params +=
                Row({NameCell(param), param.Help.toHtmlEscaped() + Element("small", DescribeValues(param)),
                     param.Default.toHtmlEscaped() + (param.Optional ? Element("small", "optional") : QString())});
        }
    }
    QString options;
    for (const Item& option : process.Options)
        options += Row({NameCell(option), option.Help.toHtmlEscaped()});

    body += Table("Modes", {"Mode", "What it does, and its CDP command without the files"}, modes) +
            Table("Parameters", {"Parameter", "Meaning and range", "Default"}, params) +
            Table("Options", {"Option", "Effect"}, options) + Examples(catalogue, process);
    // The three texts are filled in by a single call. With chained calls, a "%1" or "%2" in a help
    // text would be replaced as well. Process pages lie one folder below the style sheet and the
    // index, hence "../".
    return QString(kPage).arg(process.Name, "../", body);
}

QString FamilyTitle(const QString& family)
{
    // The family is the base name of its definition file: "time-stretch" becomes "Time stretch".
    return family.left(1).toUpper() + family.mid(1).replace('-', ' ');
}

QString IndexPage(const Catalogue& catalogue)
{
    QMap<QString, QString> families;
    for (const Process& process : catalogue.Processes) {
        // Rows collect under their family in order of process number, while the map sorts the
        // families by name. The link includes the folder, because the index lies above the process
        // pages.
        families[process.Family] += Row({Link(kReferenceFolder + PageName(process), process.Name),
                                         process.Summary().toHtmlEscaped(), Element("code", process.Program())});
    }
    QString contents;
    QString tables;
    for (const QString& family : families.keys()) {
        // The raw family name is both the link's target and the section's id below, so the two
        // have to change together.
        contents += Link("#" + family, FamilyTitle(family)) + "\n";
        tables += "<section id=\"" + family + "\">" +
                  Table(FamilyTitle(family), {"Process", "What it does", "Program"}, families[family]) + "</section>\n";
    }
    // The index lies beside the style sheet, so its path prefix is empty.
    return QString(kPage).arg("Process reference", "",
                              Lead("Every process with its modes, parameters and example data.") + "<nav>" + contents +
                                  "</nav>\n" + tables);
}

} // namespace

Files WriteReference(const Catalogue& catalogue)
{
    const QString pages = kManualFolder + kReferenceFolder;
    Files files{{kManualFolder + "reference.css", kStyle}, {kManualFolder + "Index.html", IndexPage(catalogue)}};
    for (const Process& process : catalogue.Processes) {
        files[pages + PageName(process)] = ProcessPage(catalogue, process);
        // The entry starts out empty and grows by one line for each process, in order of number.
        files[pages + "CDPRef.txt"] += Tag(process.Number) + " " + PageName(process) + "\n";
    }
    return files;
}

} // namespace kv::catalogue
