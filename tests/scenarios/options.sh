#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each of the fifteen options forced through the cheat caption in a headless
# game: the option is announced, starts, ends, and its effect shows in the
# status line and the trace dump.
#
# A small player (awk) drives the game: it reads the state every 50 ms and
# drops each pair where the stack is lowest, so the game lasts until the
# option has come round. Every poll is logged as one line (the status fields,
# then G= the 21 x 10 cells row by row, the pairs, and whether the erase runs)
# and the checks read that log.
set -euo pipefail
BIN="$1"
source "$(dirname "$0")/../support/scenario_programme.sh"
export XDG_RUNTIME_DIR="$T" XDG_CONFIG_HOME="$T/config"
# mawk reads a pipe a block at a time unless asked to read it line by line.
AWK_LIGNES=()
[[ $(awk -W version 2>&1 || true) == *mawk* ]] && AWK_LIGNES=(-W interactive)

# Plays with option $1 forced until it has ended and two more seconds have
# passed. The debug build checks the game's invariants between commands: a
# broken one, like any complaint on standard error, fails the run.
jouer() {
    local k=$1
    rm -f "$T/cmd"
    mkfifo "$T/cmd"
    lance --headless --seed "$k" --config-dir "$T/c$k" < "$T/cmd" |
        awk "${AWK_LIGNES[@]}" -v K="$k" -v CMD="$T/cmd" -v LOG="$T/$k.log" '
        function envoyer(s) { print s > CMD; fflush(CMD) }
        function sonder() { envoyer("wait 50\nstatus\ndump") }
        # The column (1..7) where a horizontal pair in row 2 lands lowest, away from the entry.
        function colonne_basse(   x, y, fond, s, score, meilleure) {
            score = -1
            for (x = 1; x <= 7; x++) {
                fond = 19
                for (y = 3; y <= 19; y++)
                    if (g[y * 10 + x + 1] != "0978" || g[y * 10 + x + 2] != "0978") { fond = y - 1; break }
                s = fond * 10 + (x < 4 ? 4 - x : x - 4)
                if (s > score) { score = s; meilleure = x }
            }
            return meilleure
        }
        BEGIN {
            for (i = 0; i < K; i++) envoyer("click SpbDebugTriche")
            envoyer("key A")
            sonder()
        }
        /^Niveau=/ { sub(/ RecordNom=.*/, ""); releve = $0; grille = ""; suite = ""; next }
        /^[0-9-][0-9][0-9][0-9] / { gsub(/  /, ","); grille = grille $0; next }
        /^Piece(Courante|Suivante)/ { suite = suite " " $0; split($0, kv, "="); P[kv[1]] = kv[2]; next }
        /^TmrEffacement / { suite = suite " Eff=" ($2 == "Enabled"); next }
        /^OptionVeilleDuree=/ {
            sub(/,$/, "", grille)
            print releve " G=" grille suite > LOG
            split(grille, g, ",")
            split(releve, champs, " ")
            for (j in champs) { split(champs[j], kv, "="); S[kv[1]] = kv[2] }
            ++sondes
            if (S["OptionEnCours"] == K) vu = 1
            if (vu && S["OptionEnCours"] == 0 && S["NbOptionsRestantes"] == 15) fin++
            if (fin > 40 || S["Perdu"] == 1 || sondes >= 6000) { envoyer("quit"); close(CMD); next }
            if (P["PieceCouranteY"] < 2) joue = 0
            if (!joue && P["PieceCouranteY"] == 2 && P["PieceCouranteType"] == 2) {
                joue = 1
                cible = colonne_basse()
                for (x = P["PieceCouranteX"]; x > cible; x--) envoyer("key Left")
                for (x = P["PieceCouranteX"]; x < cible; x++) envoyer("key Right")
                envoyer("key Down")
            }
            sonder()
        }'
}

# The checks. Polls are numbered from 1; a = first poll with the option
# chosen, e = first poll after it with no option (its end has begun), r =
# first poll after that with all fifteen back (its end is over).
verifier() {
    local k=$1
    awk -v K="$k" '
    function dz(c) { c = c < 0 ? -c : c; return int(c / 10) % 10 }
    function trame(c) { return c >= 255 && c <= 259 }
    function cell(i, x, y) { return C[i, y * 10 + x] }
    function echec(m) { print "FAIL option " K ": " m; exit 1 }
    {
        n = NR
        for (f = 1; f <= NF; f++) {
            split($f, kv, "=")
            V[n, kv[1]] = kv[2]
        }
        m = split(V[n, "G"], g, ",")
        for (j = 1; j <= m; j++) C[n, j - 1] = g[j] + 0
    }
    END {
        for (i = 1; i <= n && !a; i++) if (V[i, "OptionEnCours"] == K) a = i
        if (!a) echec("never chosen")
        for (i = a; i <= n && !e; i++) if (V[i, "OptionEnCours"] == 0) e = i
        if (!e) echec("never ended")
        for (i = e; i <= n && !r; i++) if (V[i, "NbOptionsRestantes"] == 15) r = i
        if (!r) echec("no new idle wait after its end")
        p = e - 1  # last poll before the end
        if (V[r, "Perdu"] == 1) echec("game lost before the end")
        for (i = a; i < e; i++) if (V[i, "OptionTraitementDuree"] > 0) court[++nc] = i
        temporisee = K == 2 || K == 3 || K == 5 || K == 7 || K == 13 || K == 14
        if (temporisee && !nc) echec("no running time seen")
        if (!temporisee && nc) echec("an option acting at once showed a running time")

        if (K == 1) {
            for (i = e; i <= n && !ok; i++) ok = V[i, "PieceSuivanteCouleur1"] == 152 && V[i, "PieceSuivanteCouleur2"] == 154
            if (!ok) echec("no bomb pair in the preview")
        } else if (K == 2) {
            for (j = 1; j <= nc; j++) {
                i = court[j]
                if (V[i, "OptionTraitementDuree"] < V[i, "OptionTraitementDureeMax"] && V[i, "Eff"] == 1)
                    echec("a line was erased under the padlock")
            }
        } else if (K == 3 || K == 14) {
            for (j = 1; j <= nc; j++) if (V[court[j], "LgAlignement"] != (K == 3 ? 3 : 5)) echec("line length while running")
            if (V[r, "LgAlignement"] != 4) echec("line length not back to 4")
        } else if (K == 4) {
            # The colours of the smilies seen before the end, poll by poll through the shuffle.
            for (i = p; i <= r; i++) {
                s = ""
                for (c = 0; c < 210; c++) if (C[p, c] < 0) s = s "," dz(C[i, c])
                vus[s] = 1
            }
            nv = 0
            for (s in vus) nv++
            if (nv < 2) echec("the smilies kept their colours")
        } else if (K == 5) {
            split("4 5 986 5 5 987 3 6 988 4 6 989 5 6 990 6 6 991 3 7 992 4 7 993 5 7 994 6 7 995 3 8 996 4 8 997 5 8 998 6 8 999", t, " ")
            i = court[1]
            for (j = 1; j <= 42; j += 3) if (cell(i, t[j], t[j + 1]) != t[j + 2]) echec("obstacle tile at " t[j] "," t[j + 1])
            for (c = 0; c < 210; c++) if (C[r, c] >= 986 && C[r, c] <= 999) echec("obstacle left after the end")
        } else if (K == 6) {
            q = r - 1  # within the last wait of the end, after the rise
            if (q < e) echec("no poll during the rise")
            for (x = 1; x <= 8; x++) {
                for (y = 1; y <= 19; y++) {
                    c = cell(p, x, y)
                    if (c < 0 && (cell(q, x, y - 1) >= 0 || dz(cell(q, x, y - 1)) != dz(c)))
                        echec("smiley at " x "," y " did not rise")
                }
                if (cell(q, x, 19) != (x == 4 || x == 5 ? 979 : 978)) echec("bottom row not rebuilt")
            }
        } else if (K == 7) {
            for (j = 1; j <= nc; j++) {
                i = court[j]
                if (V[i, "NbCouleurs"] != 4) echec("four colours while running")
                if (dz(V[i, "PieceSuivanteCouleur1"]) == 4 || dz(V[i, "PieceSuivanteCouleur2"]) == 4) quatre = 1
            }
            if (!quatre) echec("no colour 4 in the preview")
            if (V[r, "NbCouleurs"] != 3) echec("colours not back to 3")
        } else if (K == 8) {
            for (i = r; i <= n && !ok; i++) ok = V[i, "Niveau"] == V[p, "Niveau"] + 3
            if (!ok) echec("the level did not end")
        } else if (K == 9) {
            for (c = 0; c < 210; c++) {
                avant += C[p, c] >= 981 && C[p, c] <= 985
                apres += C[r, c] >= 981 && C[r, c] <= 985
            }
            if (apres != avant + 1) echec("no new pebble")
        } else if (K == 10) {
            for (y = 1; y <= 19; y++) {
                plein = 1
                for (x = 1; x <= 8; x++) if (!trame(cell(r, x, y)) && !(y == 19 && (x == 4 || x == 5))) plein = 0
                if (plein) coupee = y
            }
            if (!coupee) echec("no row exploded whole")
            for (c = 0; c < 210; c++) if (trame(C[r, c]) && int(c / 10) != coupee) echec("explosion outside row " coupee)
        } else if (K == 11) {
            for (i = e; i <= r && !ok; i++)
                for (x = 1; x <= 8; x++) if (cell(i, x, 1) > 100 && cell(i, x, 1) < 200 && cell(i, x, 1) % 10 == 1) ok = 1
            if (!ok) echec("no lone half dropped into row 1")
        } else if (K == 12) {
            for (c = 0; c < 210; c++) if (trame(C[r, c])) frames++
            if (!frames) echec("nothing exploded")
            for (col = 1; col <= 4 && !ok; col++) {
                avait = 0; reste = 0
                for (c = 0; c < 210; c++) {
                    if (c % 10 == 0 || c % 10 == 9 || c < 10 || c >= 200) continue
                    if (C[p, c] < 978 && dz(C[p, c]) == col) avait = 1
                    if (C[r, c] < 978 && !trame(C[r, c]) && dz(C[r, c]) == col) reste = 1
                }
                ok = avait && !reste
            }
            if (!ok) echec("no colour was wiped out")
        } else if (K == 15) {
            for (i = e; i <= n && !ok; i++) ok = V[i, "PieceSuivanteCouleur1"] < 0 && V[i, "PieceSuivanteCouleur2"] < 0
            if (!ok) echec("no smiley pair in the preview")
        }
        # Option 13 scrambles one move in twenty at random: too rare to be seen
        # surely in one game; its running time and its end are checked above.
    }' "$T/$k.log"
}

for k in $(seq 1 15); do
    jouer "$k"
    verifier "$k"
done
echo OK
