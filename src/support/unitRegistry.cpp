// The registry stand-in. Each read parses Config/registry.ini afresh, like the
// INI readers; the file is small and read only while a page is being filled.
// Unlike an INI section, a key that appears twice in the file is one key: its
// values are looked up in every section that names it, first one wins.
#include "unitRegistry.h"
#include "unitGlobalData.h"
#include "unitIniFile_p.h"

#include <algorithm>

using namespace IniFileDetail;

namespace {

// A key path as compared: upper-cased root ("HKLM" or "HKCU") and the
// components below it, without empty ones (doubled or trailing backslashes).
struct TKeyPath {
    QString stRoot;
    QStringList slParts;
};

QString fnstRootName(TRootKey eRoot) {
    return eRoot == TRootKey::HKEY_LOCAL_MACHINE ? QStringLiteral("HKLM") : QStringLiteral("HKCU");
}

QStringList fnslKeyParts(const QString &stPath) {
    return stPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Section names carry their root; one naming another root is not a key at all.
std::optional<TKeyPath> fnoptSectionKey(const QString &stSection) {
    QStringList slParts = fnslKeyParts(stSection);
    if (slParts.isEmpty())
        return std::nullopt;
    const QString stRoot = slParts.takeFirst().toUpper();
    if (stRoot == QLatin1String("HKEY_LOCAL_MACHINE") || stRoot == QLatin1String("HKLM"))
        return TKeyPath{QStringLiteral("HKLM"), slParts};
    if (stRoot == QLatin1String("HKEY_CURRENT_USER") || stRoot == QLatin1String("HKCU"))
        return TKeyPath{QStringLiteral("HKCU"), slParts};
    return std::nullopt;
}

// Windows links CurrentControlSet to the control set in use, ControlSet001 on
// an ordinary machine; either name reaches the same keys.
QString fnstCanonicalPart(const QString &stPart) {
    return stPart.compare(QLatin1String("CurrentControlSet"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("ControlSet001")
               : stPart;
}

// True when objKey lies under eRoot and starts with slPrefix, component by
// component, ignoring case.
bool fnbStartsWith(const TKeyPath &objKey, TRootKey eRoot, const QStringList &slPrefix) {
    if (objKey.stRoot != fnstRootName(eRoot) || objKey.slParts.size() < slPrefix.size())
        return false;
    for (qsizetype i = 0; i < slPrefix.size(); ++i) {
        if (fnstCanonicalPart(objKey.slParts.at(i))
                .compare(fnstCanonicalPart(slPrefix.at(i)), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// The raw text of a value: the first section naming the key that holds it.
// Value names may be written quoted, as in an exported .reg file, and "@" is the
// key's default value (the empty name).
std::optional<QString> fnoptRawValue(const QString &stFileName, TRootKey eRoot,
                                     const QString &stKeyPath, const QString &stName) {
    const QStringList slPath = fnslKeyParts(stKeyPath);
    for (const TIniSection &objSection : fnlstParseIniFile(stFileName)) {
        const auto optKey = fnoptSectionKey(objSection.stName);
        if (!optKey || optKey->slParts.size() != slPath.size() ||
            !fnbStartsWith(*optKey, eRoot, slPath))
            continue;
        for (const TIniValue &objValue : objSection.lstValues) {
            QString stValueName = objValue.stKey;
            if (stValueName == QLatin1String("@"))
                stValueName.clear();
            else if (stValueName.size() >= 2 && stValueName.startsWith(QLatin1Char('"')) &&
                     stValueName.endsWith(QLatin1Char('"')))
                stValueName = stValueName.mid(1, stValueName.size() - 2);
            if (stValueName.compare(stName, Qt::CaseInsensitive) == 0)
                return objValue.stRawValue;
        }
    }
    return std::nullopt;
}

// The kind of a value follows its text: "dword:" and "hex...:" introduce typed
// data, anything else (or anything quoted) is text.
bool fnbIsTyped(const QString &stRaw) {
    if (stRaw.startsWith(QLatin1Char('"')))
        return false;
    return stRaw.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive) ||
           stRaw.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive) ||
           stRaw.startsWith(QLatin1String("hex("), Qt::CaseInsensitive);
}

// Up to iMaxDigits hex digits and nothing else (no sign, no "0x", no blanks).
std::optional<quint32> fnoptParseHex(const QString &stHex, qsizetype iMaxDigits) {
    if (stHex.isEmpty() || stHex.size() > iMaxDigits)
        return std::nullopt;
    quint32 uValue = 0;
    for (const QChar ch : stHex) {
        const int iDigit = QStringLiteral("0123456789abcdef").indexOf(ch.toLower());
        if (iDigit < 0)
            return std::nullopt;
        uValue = uValue * 16 + static_cast<quint32>(iDigit);
    }
    return uValue;
}

QString fnstUnquote(const QString &stRaw) {
    if (stRaw.size() >= 2 && stRaw.startsWith(QLatin1Char('"')) && stRaw.endsWith(QLatin1Char('"')))
        return stRaw.mid(1, stRaw.size() - 2);
    return stRaw;
}

// "http://user:secret@proxy.example:3128/" -> "proxy.example:3128".
QString fnstProxyHostPort(const QString &stUrl) {
    QString stRest = stUrl.trimmed();
    const qsizetype iScheme = stRest.indexOf(QLatin1String("://"));
    if (iScheme >= 0)
        stRest = stRest.mid(iScheme + 3);
    const qsizetype iSlash = stRest.indexOf(QLatin1Char('/'));
    if (iSlash >= 0)
        stRest.truncate(iSlash);
    const qsizetype iAt = stRest.lastIndexOf(QLatin1Char('@'));
    if (iAt >= 0)
        stRest = stRest.mid(iAt + 1);
    return stRest;
}

// <protocol>_proxy, or <PROTOCOL>_PROXY when the lower-case one is unset or blank.
QString fnstProxyVariable(const QString &stProtocol) {
    const QString stUrl = qEnvironmentVariable(qPrintable(stProtocol + QLatin1String("_proxy")));
    if (!stUrl.trimmed().isEmpty())
        return stUrl;
    return qEnvironmentVariable(qPrintable(stProtocol.toUpper() + QLatin1String("_PROXY")));
}

} // namespace

TclsRegistry::TclsRegistry() : TclsRegistry(fnstConfigDir() + QLatin1String("registry.ini")) {}

TclsRegistry::TclsRegistry(const QString &stFile) : stFileName(fnstResolvePath(stFile)) {}

bool TclsRegistry::fnbKeyExists(TRootKey eRoot, const QString &stKeyPath) const {
    // A key exists when a section names it or any key below it, as every key
    // of a registry has all its parents.
    const QStringList slPath = fnslKeyParts(stKeyPath);
    for (const TIniSection &objSection : fnlstParseIniFile(stFileName)) {
        const auto optKey = fnoptSectionKey(objSection.stName);
        if (optKey && fnbStartsWith(*optKey, eRoot, slPath))
            return true;
    }
    return false;
}

QStringList TclsRegistry::fnslSubKeyNames(TRootKey eRoot, const QString &stKeyPath) const {
    const QStringList slPath = fnslKeyParts(stKeyPath);
    QStringList slNames;
    for (const TIniSection &objSection : fnlstParseIniFile(stFileName)) {
        const auto optKey = fnoptSectionKey(objSection.stName);
        if (!optKey || optKey->slParts.size() <= slPath.size() ||
            !fnbStartsWith(*optKey, eRoot, slPath))
            continue;
        const QString &stChild = optKey->slParts.at(slPath.size());
        if (!slNames.contains(stChild, Qt::CaseInsensitive))
            slNames.append(stChild);
    }
    return slNames;
}

std::optional<QString> TclsRegistry::fnstReadString(TRootKey eRoot, const QString &stKeyPath,
                                                    const QString &stName) const {
    const auto optRaw = fnoptRawValue(stFileName, eRoot, stKeyPath, stName);
    if (!optRaw || fnbIsTyped(*optRaw))
        return std::nullopt;
    return fnstUnquote(*optRaw);
}

std::optional<qint32> TclsRegistry::fniReadInteger(TRootKey eRoot, const QString &stKeyPath,
                                                   const QString &stName) const {
    const auto optRaw = fnoptRawValue(stFileName, eRoot, stKeyPath, stName);
    if (!optRaw || !optRaw->startsWith(QLatin1String("dword:"), Qt::CaseInsensitive))
        return std::nullopt;
    const auto optValue = fnoptParseHex(optRaw->mid(6).trimmed(), 8);
    if (!optValue)
        return std::nullopt;
    return static_cast<qint32>(*optValue);
}

std::optional<QByteArray> TclsRegistry::fnbaReadBinary(TRootKey eRoot, const QString &stKeyPath,
                                                       const QString &stName) const {
    const auto optRaw = fnoptRawValue(stFileName, eRoot, stKeyPath, stName);
    if (!optRaw || !optRaw->startsWith(QLatin1String("hex:"), Qt::CaseInsensitive))
        return std::nullopt;
    QByteArray baData;
    const QString stBytes = optRaw->mid(4);
    if (stBytes.trimmed().isEmpty())
        return baData;
    for (const QString &stByte : stBytes.split(QLatin1Char(','))) {
        const auto optByte = fnoptParseHex(stByte.trimmed(), 2);
        if (!optByte)
            return std::nullopt;
        baData.append(static_cast<char>(*optByte));
    }
    return baData;
}

QString TclsRegistry::fnstBrowserProxyServer() const {
    if (const auto optProxy = fnstReadString(
            TRootKey::HKEY_CURRENT_USER,
            QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"),
            QStringLiteral("ProxyServer")))
        return *optProxy;

    // all_proxy serves every protocol without a variable of its own; alone it
    // is the browser's "one proxy for all" form, a bare host:port.
    const QString stAll = fnstProxyHostPort(fnstProxyVariable(QStringLiteral("all")));
    QStringList slParts;
    for (const char *pchProtocol : {"http", "https", "ftp"}) {
        const QString stProtocol = QLatin1String(pchProtocol);
        const QString stHostPort = fnstProxyHostPort(fnstProxyVariable(stProtocol));
        if (!stHostPort.isEmpty())
            slParts.append(stProtocol + QLatin1Char('=') + stHostPort);
    }
    if (slParts.isEmpty())
        return stAll;
    if (!stAll.isEmpty()) {
        for (const char *pchProtocol : {"http", "https", "ftp"}) {
            const QString stKey = QLatin1String(pchProtocol) + QLatin1Char('=');
            const bool bNamed =
                std::any_of(slParts.cbegin(), slParts.cend(),
                            [&](const QString &st) { return st.startsWith(stKey); });
            if (!bNamed)
                slParts.append(stKey + stAll);
        }
    }
    return slParts.join(QLatin1Char(';'));
}
