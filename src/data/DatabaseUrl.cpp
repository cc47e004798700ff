/*
 * Takes a database URL apart into an SQLite file or PostgreSQL connection settings, and refuses
 * any URL that carries a password. SQLite URLs are cut by hand. A PostgreSQL URL is first checked
 * by text for USER:PASSWORD, rewritten when its host is a %2F-encoded socket folder, then parsed
 * strictly by QUrl and decoded part by part, with every decoded part required to be UTF-8. Query
 * options must come from a fixed list, or be host, which replaces the host, and their values may
 * hold no blanks, quotes, backslashes or ';'. databaseUrlHoldsPassword gives a looser yes-or-no
 * check for the same password forms.
 */
#include "data/DatabaseUrl.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include "platform/LibraryText.h"
#include "platform/Utf8.h"

namespace quillstone {

// QT_TRANSLATE_NOOP leaves the English text unchanged and only marks it for translation;
// databasePasswordAdvice gives the translated form.
const char* const kDatabasePasswordAdvice = QT_TRANSLATE_NOOP(
    "Database",
    "a password does not go into the database URL: set PGPASSWORD or use a password file (~/.pgpass, PGPASSFILE)");

std::string databasePasswordAdvice() { return libraryText("Database", kDatabasePasswordAdvice); }

namespace {

const char* const kUrlForms = "sqlite:PATH or postgresql://USER@HOST:PORT/DB";
const char* const kPostgresOptions[] = {"sslmode",  "sslrootcert",     "sslcert",          "sslkey",
                                        "passfile", "connect_timeout", "application_name", "target_session_attrs"};

// rfind starting at position 0 can only match at the start, so this tests the prefix without
// scanning the rest of the string.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Percent-decoded text, refused when the bytes it decodes to are not UTF-8.
bool decoded(const QString& encoded, std::string& out) {
    // The text goes to UTF-8 first so that unencoded non-ASCII characters survive, then each %XX
    // becomes a raw byte; "%FF" decodes, but the lone byte 0xFF fails the UTF-8 check.
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded.toUtf8());
    out = bytes.toStdString();
    return isValidUtf8(out);
}

bool optionValueIsPlain(const std::string& v) {
    // Refuses ';', a single quote, a backslash and every byte up to and including space; the
    // unsigned cast lets bytes above 0x7F through, so UTF-8 letters are kept.
    for (char c : v)
        if (c == ';' || c == '\'' || c == '\\' || static_cast<unsigned char>(c) <= ' ') return false;
    return true;
}

// The authority's host and port as written ("HOST:PORT", "[v6]:PORT"), for messages and for a
// socket folder written as the host.
struct Authority {
    // The pieces stay percent-encoded as written; hasUser tells "@host" with an empty user apart
    // from no user part at all.
    std::string userInfo, host, port;
    bool hasUser = false;
};
// A password written unencoded may hold '/', '?' or '#' and so seem to end the authority early:
// any ':' before the last '@' ahead of the options counts as USER:PASSWORD.
bool userInfoHoldsColon(const std::string& rest) {
    // Finds the last '@' at or before the first '?', or in the whole string when there is no '?':
    // "bob:p/w@db/x" gives '@' at 7 with a ':' before it, so true, although authorityOf would stop
    // at the '/'.
    const size_t at = rest.rfind('@', rest.find('?'));
    return at != std::string::npos && rest.substr(0, at).find(':') != std::string::npos;
}

// Splits the user info at the last '@' and the port at the last ':' only when that ':' follows any
// ']': "[::1]:5432" gives host "[::1]" and port "5432", while "[::1]" alone is all host.
Authority authorityOf(const std::string& rest) {
    Authority a;
    const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    std::string hostPort = authority;
    if (const size_t at = authority.rfind('@'); at != std::string::npos) {
        a.hasUser = true;
        a.userInfo = authority.substr(0, at);
        hostPort = authority.substr(at + 1);
    }
    const size_t close = hostPort.rfind(']');
    const size_t colon = hostPort.rfind(':');
    if (colon != std::string::npos && (close == std::string::npos || colon > close)) {
        a.host = hostPort.substr(0, colon);
        a.port = hostPort.substr(colon + 1);
    } else {
        a.host = hostPort;
    }
    return a;
}

bool parsePostgres(const std::string& url, size_t schemeLength, PostgresTarget& pg, std::string& error) {
    const std::string rest = url.substr(schemeLength);
    const Authority written = authorityOf(rest);
    // The textual test comes before QUrl, because a password holding '/' splits the authority
    // early and QUrl would not see it as a password.
    if (userInfoHoldsColon(rest)) {
        error = databasePasswordAdvice();
        return false;
    }
    // A socket folder written as the host (%2F for '/') is no host name to URL rules: it is taken
    // out before the URL is read and decoded on its own.
    QString text = QString::fromStdString(url);
    std::string socketFolder;
    if (startsWith(written.host, "%2F") || startsWith(written.host, "%2f")) {
        if (!decoded(QString::fromStdString(written.host), socketFolder)) {
            error = libraryText("Database", "bad host in the database URL");
            return false;
        }
        const std::string userPart = written.hasUser ? written.userInfo + "@" : std::string();
        const std::string portPart = written.port.empty() ? std::string() : ":" + written.port;
        text = QString::fromStdString(url.substr(0, schemeLength) + userPart + portPart +
                                      rest.substr(std::min(rest.size(), rest.find_first_of("/?#"))));
    }
    // Strict mode refuses malformed parts instead of repairing them; QUrl's error text is searched
    // for "port" only to choose the more specific message.
    const QUrl parsed(text, QUrl::StrictMode);
    if (!parsed.isValid()) {
        if (!written.port.empty() && parsed.errorString().contains(QLatin1String("port")))
            error = libraryText("Database", "bad port '%1' in the database URL").arg(written.port);
        else
            error = libraryText("Database", "bad host in the database URL");
        return false;
    }
    // Testing isNull rather than isEmpty refuses a password part even when it is empty.
    if (!parsed.password().isNull()) {
        error = databasePasswordAdvice();
        return false;
    }
    if (parsed.hasFragment()) {
        error = libraryText("Database", "bad database name in the database URL");
        return false;
    }
    // The user name is decoded here rather than by QUrl so that its bytes can be checked as UTF-8.
    if (!decoded(parsed.userName(QUrl::FullyEncoded), pg.user)) {
        error = libraryText("Database", "bad user name in the database URL");
        return false;
    }
    // A socket folder taken out earlier replaces QUrl's host, and a later host option replaces
    // either.
    pg.host = socketFolder.empty() ? parsed.host(QUrl::FullyDecoded).toStdString() : socketFolder;
    // QUrl gives -1 when no port is written, which leaves pg.port as it was; a written port of 0
    // is refused.
    if (parsed.port() != -1) {
        if (parsed.port() < 1) {
            error = libraryText("Database", "bad port '%1' in the database URL").arg(written.port);
            return false;
        }
        pg.port = parsed.port();
    }
    const QString path = parsed.path(QUrl::FullyEncoded);
    // mid(1) drops the leading '/'; a path of "/" or none leaves pg.database as it was.
    if (path.size() > 1 && !decoded(path.mid(1), pg.database)) {
        error = libraryText("Database", "bad database name in the database URL");
        return false;
    }
    // Each option is NAME=VALUE; empty pairs ("&&") are passed over.
    for (const QString& pair : parsed.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        std::string key, value;
        const bool keyOk = decoded(eq < 0 ? pair : pair.left(eq), key);
        // The password test comes before the shape test, so a bare "password" with no '=' is still
        // reported as a password rather than as a bad option.
        if (key == "password") {
            error = databasePasswordAdvice();
            return false;
        }
        if (eq < 0 || !keyOk || !decoded(pair.mid(eq + 1), value)) {
            error = libraryText("Database", "bad option '%1' in the database URL")
                        .arg(keyOk ? key : pair.left(eq).toStdString());
            return false;
        }
        // The host option skips the plain-value test, so a socket folder path is taken as written.
        if (key == "host") {
            pg.host = value;
            continue;
        }
        bool known = false;
        // Names match exactly and case-sensitively, so "SSLMODE" is an unknown option.
        for (const char* k : kPostgresOptions) known = known || key == k;
        if (!known) {
            error = libraryText("Database", "unknown option '%1' in the database URL").arg(key);
            return false;
        }
        if (!optionValueIsPlain(value)) {
            error = libraryText("Database", "the option '%1' in the database URL holds blanks, quotes or ';'").arg(key);
            return false;
        }
        pg.options.emplace_back(key, value);
    }
    return true;
}

} // namespace

bool parseDatabaseUrl(const std::string& url, DatabaseTarget& t, std::string& error) {
    // An SQLite file is a path as the system spells it, not URL-encoded.
    if (startsWith(url, "sqlite:")) {
        std::string path = url.substr(7);
        if (startsWith(path, "//")) path = path.substr(2); // sqlite:///abs/path
        if (path.empty()) {
            error = libraryText("Database", "no file in the database URL (%1)").arg(kUrlForms);
            return false;
        }
        t.sqlite = true;
        t.file = path;
        return true;
    }
    if (startsWith(url, "postgresql://")) return parsePostgres(url, 13, t.postgres, error);
    if (startsWith(url, "postgres://")) return parsePostgres(url, 11, t.postgres, error);
    const size_t colon = url.find(':');
    error =
        colon == std::string::npos || colon > 20
            ? libraryText("Database", "not a database URL; use %1").arg(kUrlForms)
            : libraryText("Database", "unknown kind of database '%1'; use %2").arg(url.substr(0, colon)).arg(kUrlForms);
    return false;
}

// Only URLs containing "://" are looked at, so an sqlite: URL never counts. Tolerant mode lets
// URLs that parseDatabaseUrl refuses still be checked, and option names are trimmed and compared
// without case, which is wider than parsePostgres's exact "password" test.
bool databaseUrlHoldsPassword(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    if (userInfoHoldsColon(url.substr(scheme + 3))) return true;
    const QUrl parsed(QString::fromStdString(url), QUrl::TolerantMode);
    if (!parsed.password().isEmpty()) return true;
    for (const auto& item : QUrlQuery(parsed).queryItems(QUrl::FullyDecoded))
        if (item.first.trimmed().compare(QLatin1String("password"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace quillstone
