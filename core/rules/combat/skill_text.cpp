// Skill descriptions built from the skill table's numbers.
#include "core/rules/combat/skill_text.h"

#include "core/text/loc.h"

namespace Taluma::Core::Combat::SkillText {

namespace {

// Capitalises the first character: ASCII and the Polish letters, the only ones the
// fragments begin with; anything else (a "×", a "+") stays.
std::string UpperFirst(std::string s) {
    if (s.empty())
        return s;
    // The Polish letters are UTF-8 sequences whose first byte is above 127. Read as unsigned, such
    // a byte fails the a to z test and goes on to the pair table.
    const unsigned char c = static_cast<unsigned char>(s[0]);
    if (c >= 'a' && c <= 'z') {
        s[0] = static_cast<char>(c - 'a' + 'A');
        return s;
    }
    // Each letter takes two bytes, so it is replaced as a string and not as a char.
    static constexpr std::pair<std::string_view, std::string_view> polish[] = {
        {"ą", "Ą"}, {"ć", "Ć"}, {"ę", "Ę"}, {"ł", "Ł"}, {"ń", "Ń"},
        {"ó", "Ó"}, {"ś", "Ś"}, {"ź", "Ź"}, {"ż", "Ż"}};
    // Cuts off the whole lower-case sequence, not one byte: "łup" becomes "Ł" followed by "up".
    for (auto [lower, upper] : polish)
        if (s.starts_with(lower))
            return std::string(upper) + s.substr(lower.size());
    return s;
}

// Decides how a guard is worded: Sabre parries with a Garda, other paths get an Unik, a dodge.
bool IsSabre(const SkillDef& s) {
    return s.Path == SkillDB::Sabre;
}

} // namespace

std::string StatusPut(StatusKind kind) {
    switch (kind) {
    case StatusKind::Burn:
        return Loc::T("podpalenie");
    case StatusKind::Acid:
        return Loc::T("kwas");
    case StatusKind::Frost:
        return Loc::T("mróz");
    case StatusKind::Shock:
        return Loc::T("iskrę");
    case StatusKind::Bleed:
        return Loc::T("krwawienie");
    case StatusKind::Stun:
        return Loc::T("ogłuszenie");
    // Takes Curse as well as values outside the enumeration, which can occur because Status is
    // cast from an int32_t.
    default:
        return Loc::T("klątwę");
    }
}

// The short form is the nominative. It differs from StatusPut() only for the feminine words, iskra
// and klątwa, so the other kinds share that function's text.
std::string StatusShort(StatusKind kind) {
    switch (kind) {
    case StatusKind::Shock:
        return Loc::T("iskra");
    case StatusKind::Curse:
        return Loc::T("klątwa");
    case StatusKind::Burn:
    case StatusKind::Acid:
    case StatusKind::Frost:
    case StatusKind::Bleed:
    case StatusKind::Stun:
        return StatusPut(kind);
    default:
        return Loc::T("klątwa");
    }
}

// The leading space is part of the result, so callers can append it directly even when it is
// empty.
std::string DamageName(DamageType type) {
    const char* word = nullptr;
    switch (type) {
    case DamageType::Fire:
        word = "ogień";
        break;
    case DamageType::Acid:
        word = "kwas";
        break;
    case DamageType::Frost:
        word = "mróz";
        break;
    case DamageType::Shock:
        word = "iskra";
        break;
    case DamageType::Occult:
        word = "okultyzm";
        break;
    // Physical ends up here, so ordinary damage gets no suffix.
    default:
        return {};
    }
    return " (" + Loc::T(word) + ")";
}

std::string Number(double v, std::string_view format) {
    return Loc::Number(v, format);
}

std::string Seconds(int32_t ticks) {
    // Dividing by 10.0 keeps the fraction; integer division would turn 15 ticks into 1 second.
    return Number(ticks / 10.0, "0.#") + " s";
}

std::string Stacked(std::string_view status, const SkillDef& s) {
    if (s.StatusStacks < 2)
        return std::string(status);
    return std::string(status) + " ×" + std::to_string(s.StatusStacks);
}

// Each test stands alone and appends its own line, so the order of the tests is the order on
// screen. rank is a fraction: 0.1 turns a Multiplier of 2.4 into 2.64.
std::vector<std::string> Effects(const SkillDef& s, double rank) {
    std::vector<std::string> lines;
    const bool area = s.Target == SkillTarget::All;
    // Skills with Multiplier 0, such as Parry, get no damage line.
    if (s.Multiplier > 0) {
        const std::string m = Number((1 + rank) * s.Multiplier, "0.##");
        std::string line =
            s.Hits < 2
                ? (area ? Loc::F("Obrażenia obszarowe ×{0} ataku", m) : Loc::F("Obrażenia ×{0} ataku", m))
                : (area ? Loc::F("Obrażenia obszarowe {0} ciosów po ×{1} ataku", s.Hits, m)
                        : Loc::F("Obrażenia {0} ciosów po ×{1} ataku", s.Hits, m));
        line += DamageName(s.Damage);
        if (s.AlwaysCrit)
            line += Loc::T(", zawsze krytyczne");
        lines.push_back(std::move(line));
    }
    if (s.OpenPerStack > 0)
        lines.push_back(
            Loc::F("Otwiera rany: ×{0} ataku za każdą kumulację krwawienia celu, a krwawienie się kończy",
                   Number(s.OpenPerStack, "0.##")));
    if (s.PerBleedStack > 0)
        lines.push_back(Loc::F("+{0:0}% za każdą kumulację krwawienia na celu", s.PerBleedStack * 100));
    // Zero counts as a status here; only a negative value means none.
    if (s.Status >= 0) {
        const std::string status = Stacked(StatusPut(static_cast<StatusKind>(s.Status)), s);
        lines.push_back(s.StatusEveryHit
                            ? Loc::F("Nakłada {0} każdym ciosem na {1}", status, Seconds(s.StatusTicks))
                            : Loc::F("Nakłada {0} na {1}", status, Seconds(s.StatusTicks)));
    }
    if (s.Interrupts)
        lines.push_back(Loc::T("Przerywa czar wroga"));
    if (s.StunTicks > 0)
        lines.push_back(Loc::F("Ogłusza na {0}", Seconds(s.StunTicks)));
    // ExecuteBonus is added to 1: Execution's bonus of 1 with a limit of 0.3 reads as ×2 below 30%
    // health.
    if (s.ExecuteBelow > 0)
        lines.push_back(Loc::F("×{0} przeciw wrogom poniżej {1:0}% zdrowia",
                               Number(1 + s.ExecuteBonus, "0.##"), s.ExecuteBelow * 100));
    // A factor of 1 is normal shield damage and is not worth a line.
    if (s.ShieldDamage > 1)
        lines.push_back(Loc::F("Niszczy tarcze ×{0} szybciej", Number(s.ShieldDamage, "0.##")));
    if (s.Pierce > 0)
        lines.push_back(Loc::F("Ignoruje {0:0}% obrony", s.Pierce * 100));
    if (s.GardaBonus > 0)
        lines.push_back(Loc::F("×{0} przy aktywnej Gardzie", Number(1 + s.GardaBonus, "0.##")));
    // Scales with rank, unlike pierce or buffs: 0.22 at rank 0.5 shows 33%.
    if (s.SelfShield > 0)
        lines.push_back(Loc::F("Tarcza na {0:0}% zdrowia", (1 + rank) * s.SelfShield * 100));
    if (s.SelfHeal > 0)
        lines.push_back(Loc::F("Leczy {0:0}% zdrowia", (1 + rank) * s.SelfHeal * 100));
    if (s.GuardTicks > 0)
        lines.push_back(IsSabre(s) ? Loc::F("Garda {0}: odbija każdy cios", Seconds(s.GuardTicks))
                                   : Loc::F("Unik {0}: każdy cios chybia", Seconds(s.GuardTicks)));
    // Needs both a duration and a strength, since attack and speed buffs share BuffTicks.
    if (s.BuffTicks > 0 && s.BuffSpeed > 0)
        lines.push_back(Loc::F("+{0:0}% szybkości ataku na {1}", s.BuffSpeed * 100, Seconds(s.BuffTicks)));
    if (s.BuffTicks > 0 && s.BuffAtk > 0)
        lines.push_back(Loc::F("+{0:0}% ataku na {1}", s.BuffAtk * 100, Seconds(s.BuffTicks)));
    if (s.Reloads)
        lines.push_back(Loc::T("Przeładowuje bęben"));
    if (s.ZealGain > 0)
        lines.push_back(Loc::F("+{0} Zapału", s.ZealGain));
    return lines;
}

// Gathers every fragment that applies and then keeps the first two, so the order of the tests is a
// ranking. Moving a test changes which facts players see.
std::string Brief(const SkillDef& s, double rank) {
    std::vector<std::string> parts;
    if (s.Multiplier > 0) {
        const std::string m = Number((1 + rank) * s.Multiplier, "0.##");
        const std::string amount = s.Hits < 2 ? "×" + m : std::to_string(s.Hits) + " × " + m;
        parts.push_back((s.Target == SkillTarget::All ? Loc::F("Obrażenia obszarowe {0}", amount)
                                                      : Loc::F("Obrażenia {0}", amount)) +
                        DamageName(s.Damage));
    }
    if (s.OpenPerStack > 0)
        parts.push_back(Loc::F("otwiera rany ×{0}", Number(s.OpenPerStack, "0.##")));
    if (s.PerBleedStack > 0)
        parts.push_back(Loc::F("+{0:0}% za ranę", s.PerBleedStack * 100));
    // Left out for ultimates, which leaves the second place to a later fragment.
    if (s.AlwaysCrit && !s.Ultimate)
        parts.push_back(Loc::T("zawsze krytyczne"));
    if (s.SelfShield > 0)
        parts.push_back(Loc::F("Tarcza {0:0}% zdrowia", (1 + rank) * s.SelfShield * 100));
    if (s.GuardTicks > 0)
        parts.push_back(IsSabre(s) ? Loc::F("Garda {0}", Seconds(s.GuardTicks))
                                   : Loc::F("Unik {0}", Seconds(s.GuardTicks)));
    if (s.BuffTicks > 0 && s.BuffAtk > 0)
        parts.push_back(Loc::F("+{0:0}% ataku na {1}", s.BuffAtk * 100, Seconds(s.BuffTicks)));
    if (s.BuffTicks > 0 && s.BuffSpeed > 0)
        parts.push_back(Loc::F("+{0:0}% szybkości na {1}", s.BuffSpeed * 100, Seconds(s.BuffTicks)));
    if (s.Interrupts)
        parts.push_back(Loc::T("przerywa czar"));
    if (s.Status >= 0)
        parts.push_back(Loc::FC("skill", "{0} na {1}",
                                Stacked(StatusShort(static_cast<StatusKind>(s.Status)), s),
                                Seconds(s.StatusTicks)));
    if (s.ExecuteBelow > 0)
        parts.push_back(
            Loc::F("×{0} poniżej {1:0}% zdrowia", Number(1 + s.ExecuteBonus, "0.##"), s.ExecuteBelow * 100));
    // Stricter than in Effects(): a factor of 1.25 gets a full line there but no fragment here.
    if (s.ShieldDamage >= 2)
        parts.push_back(Loc::F("tarcze ×{0}", Number(s.ShieldDamage, "0.##")));
    if (s.Pierce > 0)
        parts.push_back(Loc::F("ignoruje {0:0}% obrony", s.Pierce * 100));
    if (s.GardaBonus > 0)
        parts.push_back(Loc::F("×{0} przy Gardzie", Number(1 + s.GardaBonus, "0.##")));
    // A skill that also interrupts has already said so, and the stun would only repeat it.
    if (s.StunTicks > 0 && !s.Interrupts)
        parts.push_back(Loc::F("ogłusza na {0}", Seconds(s.StunTicks)));
    if (s.Reloads)
        parts.push_back(Loc::T("przeładowuje bęben"));
    // Meant for pure guards: Parry, with Multiplier 0, qualifies, while Iron Guard, with 1.5, does
    // not.
    if (s.GuardTicks > 0 && s.Multiplier <= 0 && IsSabre(s))
        parts.push_back(Loc::T("odbija każdy cios"));
    if (parts.empty())
        return {};
    // Moving out of parts[0] leaves the vector's size and parts[1] untouched, so both can still be
    // used below.
    std::string brief = UpperFirst(std::move(parts[0]));
    if (parts.size() > 1)
        brief += " · " + parts[1];
    return brief;
}

// Ultimates have zero cost and cooldown in the table, so they show how they charge instead. Hex
// Shot, at 20 and 60 ticks, shows 20 Zapał and 6 s.
std::string Cost(const SkillDef& s) {
    if (s.Ultimate)
        return Loc::T("Ładuje się zadawanymi obrażeniami");
    return Loc::F("Zapał {0} · odnowienie {1}", s.Cost, Seconds(s.CooldownTicks));
}

} // namespace Taluma::Core::Combat::SkillText
