// The PostgreSQL connection against a real private server: parameters travel unchanged,
// transactions commit or roll back as a whole, a server that went away can be reached again,
// and no message ever shows a password.
#include <gtest/gtest.h>

#include "PgServer.h"
#include "db/PgVerbindung.h"

namespace sw::test {
namespace {

using PgVerbindungTest = PgTest;

TEST_F(PgVerbindungTest, ParameterUndTransaktionen) {
    PgVerbindung v(url);
    v.Skript("CREATE TABLE t (id BIGINT PRIMARY KEY, s TEXT, x DOUBLE PRECISION)");
    // Quotes, backslashes and semicolons are data, never SQL; NULL stays NULL.
    const std::string boese = "a'b\\c; DROP TABLE t; --";
    v.Ausfuehren("INSERT INTO t VALUES ($1, $2, $3)", {int64_t{9007199254740993}, boese, 0.1});
    v.Ausfuehren("INSERT INTO t VALUES ($1, $2, $3)", {2, std::nullopt, std::nullopt});
    PgErgebnis e = v.Ausfuehren("SELECT id, s, x FROM t ORDER BY id DESC");
    ASSERT_EQ(e.Zeilen(), 2);
    EXPECT_EQ(e.Zahl(0, 0), 9007199254740993);
    EXPECT_EQ(e.Text(0, 1), boese);
    EXPECT_EQ(e.Kommazahl(0, 2), 0.1);
    EXPECT_TRUE(e.IstNull(1, 1));
    EXPECT_EQ(e.SpaltenNummer("x"), 2);

    {
        PgTransaktion t(v);
        EXPECT_EQ(v.Ausfuehren("UPDATE t SET s = 'neu'").Betroffen(), 2);
        v.Ausfuehren("INSERT INTO t VALUES (3, 'c', 3)");
        // Left without Festschreiben, as when an exception passes through.
    }
    EXPECT_EQ(v.Ausfuehren("SELECT count(*) FROM t WHERE s = 'neu' OR id = 3").Zahl(0, 0), 0);
    {
        PgTransaktion t(v);
        v.Ausfuehren("INSERT INTO t VALUES (3, 'c', 3)");
        t.Festschreiben();
    }
    EXPECT_EQ(v.Ausfuehren("SELECT count(*) FROM t").Zahl(0, 0), 3);

    // A failing statement names the server's reason and the address, and leaves the
    // connection usable.
    try {
        v.Ausfuehren("INSERT INTO t VALUES (3, 'doppelt', 0)");
        ADD_FAILURE() << "duplicate key accepted";
    } catch (const Laufzeitfehler& f) {
        EXPECT_EQ(f.Nummer(), PgFehlerNummer);
        EXPECT_NE(f.Beschreibung().find("t_pkey"), std::string::npos) << f.Beschreibung();
        EXPECT_EQ(f.Beschreibung().find(PgServer::Passwort()), std::string::npos) << f.Beschreibung();
    }
    EXPECT_EQ(v.Ausfuehren("SELECT count(*) FROM t").Zahl(0, 0), 3);
}

TEST_F(PgVerbindungTest, FalschesPasswortErscheintNirgends) {
    const std::string falsch = "Falsch-Geheim-4711";
    std::string falscheUrl = url;
    falscheUrl.replace(falscheUrl.find(PgServer::Passwort()), std::string(PgServer::Passwort()).size(), falsch);
    try {
        PgVerbindung v(falscheUrl);
        ADD_FAILURE() << "login with a wrong password accepted";
    } catch (const Laufzeitfehler& f) {
        EXPECT_EQ(f.Nummer(), PgFehlerNummer);
        EXPECT_EQ(f.Beschreibung().find(falsch), std::string::npos) << f.Beschreibung();
        EXPECT_NE(f.Beschreibung().find("password authentication failed"), std::string::npos) << f.Beschreibung();
        EXPECT_NE(f.Beschreibung().find("postgresql://sw@/"), std::string::npos) << f.Beschreibung();
    }
}

TEST(UrlOhnePasswort, EntferntJedeFormDesPassworts) {
    struct Fall {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"postgresql://anna:geheim@db.example:5433/sw", "postgresql://anna@db.example:5433/sw"},
        {"postgres://anna:ge@heim@db/sw?sslmode=require", "postgres://anna@db/sw?sslmode=require"},
        {"postgresql://anna@db/sw?password=geheim&host=/tmp", "postgresql://anna@db/sw?host=/tmp"},
        {"postgresql://db/sw?password=geheim", "postgresql://db/sw"},
        {"postgresql://anna@db:5432/sw", "postgresql://anna@db:5432/sw"},
        {"host=db dbname=sw password='ge heim\\'x' user=anna", "host=db dbname=sw user=anna"},
        {"host=db password = geheim", "host=db"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(UrlOhnePasswort(f.ein), f.aus) << f.ein;
    EXPECT_TRUE(IstPgUrl("postgres://x"));
    EXPECT_FALSE(IstPgUrl("/home/anna/postgresql://"));
}

TEST_F(PgVerbindungTest, NachNeustartDesServersWiederverbinden) {
    PgVerbindung v(url);
    v.Skript("CREATE TABLE t (id INT); INSERT INTO t VALUES (1);");
    PgServer::Gemeinsam()->Anhalten();
    EXPECT_EQ(GeworfeneNummer([&] { v.Ausfuehren("SELECT 1"); }), PgFehlerNummer);
    EXPECT_FALSE(v.Verbunden());
    PgServer::Gemeinsam()->Starten();
    v.Wiederverbinden();
    EXPECT_EQ(v.Ausfuehren("SELECT count(*) FROM t").Zahl(0, 0), 1);
}

}  // namespace
}  // namespace sw::test
