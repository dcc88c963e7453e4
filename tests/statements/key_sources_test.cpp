// Keys and fiscal numbers drawn as the greatest one stored plus one, wherever the system's
// sources write them (both libraries' code and the server's stand-ins, in every string literal,
// statements and triggers alike). Two sessions that read the greatest at once draw the same, so
// such a draw is safe only where the drawing session holds the database's write lock from before
// its read until its write is committed, or where what it draws is a proposal taken again under
// that lock. Every draw left in the code is listed below with why it is safe; a new one fails
// here until it is listed (or drawn from a sequence). A table has one key source: none of the
// tables drawn so has a sequence of its own or is written elsewhere with a sequence's value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace korva::test {
namespace {

// The string literals of a source, adjacent ones joined as the compiler joins them.
struct Literal {
  std::string text;
  int line = 0;
};

std::vector<Literal> LiteralsOf(const std::string& source) {
  std::vector<Literal> literals;
  int line = 1;
  bool joining = false;  // only blanks and comments since the last literal ended
  size_t i = 0;
  const size_t n = source.size();
  const auto append = [&](const std::string& text, int at) {
    if (joining && !literals.empty()) {
      literals.back().text += text;
    } else {
      literals.push_back({text, at});
    }
    joining = true;
  };
  while (i < n) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && source[i + 1] == '/') {
      while (i < n && source[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && source[i + 1] == '*') {
      i += 2;
      while (i + 1 < n && !(source[i] == '*' && source[i + 1] == '/')) line += source[i++] == '\n';
      i += 2;
      continue;
    }
    if (c == 'R' && i + 1 < n && source[i + 1] == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1])))) {
      const size_t open = source.find('(', i + 2);
      const std::string end = ")" + source.substr(i + 2, open - i - 2) + "\"";
      const size_t close = source.find(end, open);
      const int at = line;
      const std::string text = source.substr(open + 1, close - open - 1);
      line += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
      append(text, at);
      i = close + end.size();
      continue;
    }
    if (c == '"') {
      std::string text;
      for (++i; i < n && source[i] != '"'; ++i) {
        if (source[i] == '\\' && i + 1 < n) {
          const char e = source[++i];
          text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          text += source[i];
        }
      }
      ++i;
      append(text, line);
      continue;
    }
    if (c == '\'') {
      for (++i; i < n && source[i] != '\''; ++i)
        if (source[i] == '\\') ++i;
      ++i;
      joining = false;
      continue;
    }
    joining = false;
    ++i;
  }
  return literals;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A draw: a column's greatest value plus one, or the greatest value of a key or number column
// read alone (the code adds to it).
struct Sorteio {
  std::string arquivo;  // from the source root
  int linha = 0;
  std::string coluna;   // upper case, without the table's alias; "" when given at run time
  std::string tabela;   // the table it reads, upper case; "" when unknown
};

// The last name in an expression inside MAX( ... ): NVL(o.ordem, 0) gives ORDEM.
std::string ColunaDe(const std::string& dentro) {
  static const std::regex nome(R"re(([A-Z_][A-Z0-9_$#]*(?:\.[A-Z_][A-Z0-9_$#]*)*)\s*(\()?)re");
  for (std::sregex_iterator it(dentro.begin(), dentro.end(), nome), fim; it != fim; ++it) {
    if ((*it)[2].matched) continue;  // a function's name
    const std::string inteiro = (*it)[1].str();
    return inteiro.substr(inteiro.find_last_of('.') + 1);
  }
  return "";
}

std::string TabelaApos(const std::string& texto, size_t desde) {
  static const std::regex from(R"re(\bFROM\s+"?([A-Z_][A-Z0-9_]*(?:\.[A-Z_][A-Z0-9_]*)?)"?)re");
  std::smatch m;
  const std::string resto = texto.substr(desde);
  return std::regex_search(resto, m, from) ? m[1].str() : "";
}

bool EhChaveOuNumero(const std::string& coluna) {
  return coluna.rfind("ID_", 0) == 0 || coluna.rfind("SEQUENCIAL", 0) == 0 || coluna.rfind("NUMERO", 0) == 0 ||
         coluna.rfind("SEQUENCIA_", 0) == 0 || coluna.rfind("NOTA_SAIDA", 0) == 0 || coluna.rfind("CODIGO_", 0) == 0;
}

// After a MAX( … ): whether what follows adds one to it, past the NVL's default and the closing of
// the parentheses around it, and of a subquery it stands alone in ("(SELECT MAX(x) FROM t WHERE
// …), 0) + 1").
bool MaisUm(const std::string& resto) {
  static const std::regex padrao(R"re(^\s*,\s*0\s*\))re");
  static const std::regex mais(R"re(^\s*\+\s*1(?![0-9]))re");
  size_t at = 0;
  for (;;) {
    while (at < resto.size() && std::isspace(static_cast<unsigned char>(resto[at]))) ++at;
    std::smatch m;
    const std::string daqui = resto.substr(at);
    if (std::regex_search(daqui, m, padrao)) {
      at += static_cast<size_t>(m.length(0));
    } else if (at < resto.size() && resto[at] == ')') {
      ++at;
    } else if (daqui.rfind("FROM", 0) == 0) {
      int nivel = 0;
      for (; at < resto.size(); ++at) {
        if (resto[at] == '(') ++nivel;
        if (resto[at] == ')' && --nivel < 0) break;
      }
      if (at >= resto.size()) return false;
      ++at;
    } else {
      return std::regex_search(daqui, mais);
    }
  }
}

std::vector<Sorteio> SorteiosDe(const std::string& arquivo, const std::string& literal, int linha) {
  std::vector<Sorteio> sorteios;
  const std::string texto = Upper(literal);
  // The greatest key of a whole table read alone: the code adds to it.
  static const std::regex sozinho(
      R"re(^\s*SELECT\s+(?:NVL|COALESCE)\s*\(\s*MAX\s*\(\s*([A-Z_][A-Z0-9_]*)\s*\)\s*,\s*0\s*\)\s+FROM\s+([A-Z_][A-Z0-9_.]*)\s*$)re");
  if (std::smatch m; std::regex_search(texto, m, sozinho) && EhChaveOuNumero(m[1].str())) {
    sorteios.push_back({arquivo, linha, m[1].str(), m[2].str()});
    return sorteios;
  }
  for (size_t at = texto.find("MAX"); at != std::string::npos; at = texto.find("MAX", at + 3)) {
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(texto[at - 1])) || texto[at - 1] == '_')) continue;
    size_t abre = at + 3;
    while (abre < texto.size() && std::isspace(static_cast<unsigned char>(texto[abre]))) ++abre;
    if (abre >= texto.size() || texto[abre] != '(') continue;
    int nivel = 0;
    size_t fecha = abre;
    for (; fecha < texto.size(); ++fecha) {
      if (texto[fecha] == '(') ++nivel;
      if (texto[fecha] == ')' && --nivel == 0) break;
    }
    // Given at run time: the literal ends inside the MAX.
    if (fecha >= texto.size()) {
      if (texto.find_first_not_of(" \t\n", abre + 1) == std::string::npos) sorteios.push_back({arquivo, linha, "", ""});
      continue;
    }
    if (MaisUm(texto.substr(fecha + 1)))
      sorteios.push_back({arquivo, linha, ColunaDe(texto.substr(abre + 1, fecha - abre - 1)), TabelaApos(texto, fecha)});
  }
  return sorteios;
}

const std::vector<std::string> kPastas = {"frame", "edoc", "finance", "purchasing", "integrations", "sales",
                                          "invoicing", "notes", "layouts", "exports", "server"};

std::string Ler(const std::filesystem::path& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

struct Codigo {
  std::vector<Sorteio> sorteios;
  std::vector<std::string> literais;  // every literal, upper case
  std::set<std::string> sequencias;   // of the schema, upper case
  std::map<std::string, std::string> chaves;  // table -> its primary key's column, of the schema
};

const Codigo& CodigoDoSistema() {
  static const Codigo codigo = [] {
    Codigo c;
    const std::filesystem::path raiz(KORVA_SOURCE_DIR);
    std::vector<std::filesystem::path> caminhos;
    for (const std::string& pasta : kPastas)
      for (const auto& entrada : std::filesystem::recursive_directory_iterator(raiz / pasta)) {
        const std::string ext = entrada.path().extension().string();
        if (entrada.is_regular_file() && (ext == ".cpp" || ext == ".h")) caminhos.push_back(entrada.path());
      }
    std::sort(caminhos.begin(), caminhos.end());
    for (const auto& caminho : caminhos) {
      const std::string arquivo = std::filesystem::relative(caminho, raiz).generic_string();
      for (const Literal& literal : LiteralsOf(Ler(caminho))) {
        for (Sorteio& s : SorteiosDe(arquivo, literal.text, literal.line)) c.sorteios.push_back(std::move(s));
        c.literais.push_back(Upper(literal.text));
      }
    }
    static const std::regex sequencia(R"(CREATE\s+SEQUENCE\s+([A-Z_][A-Z0-9_]*\.[A-Z_][A-Z0-9_]*))");
    static const std::regex tabela(R"(CREATE\s+TABLE\s+([A-Z_][A-Z0-9_]*\.[A-Z_][A-Z0-9_]*)\s*\(([^;]*);)");
    static const std::regex primaria(R"(PRIMARY\s+KEY\s*\(\s*([A-Z_][A-Z0-9_]*)\s*\))");
    for (const auto& entrada : std::filesystem::directory_iterator(raiz / "server" / "schema")) {
      const std::string texto = Upper(Ler(entrada.path()));
      for (std::sregex_iterator it(texto.begin(), texto.end(), sequencia), fim; it != fim; ++it)
        c.sequencias.insert((*it)[1].str());
      for (std::sregex_iterator it(texto.begin(), texto.end(), tabela), fim; it != fim; ++it) {
        const std::string corpo = (*it)[2].str();
        std::smatch chave;
        if (std::regex_search(corpo, chave, primaria)) c.chaves[(*it)[1].str()] = chave[1].str();
      }
    }
    return c;
  }();
  return codigo;
}

// A draw left in the code and why it is safe.
struct Tolerado {
  const char* arquivo;
  const char* coluna;  // "" for one given at run time
  const char* porque;
};

// Why each is safe, in short: "lock" — drawn by the session that writes it, inside one
// transaction (or one statement) holding the database's write lock from before the read to the
// commit (a stand-in's or trigger's own statements, a block that writes begins as a writer);
// "proposal" — what the screen shows is taken again under the lock as it is stored; "unique" —
// the schema refuses a second row of the number besides.
const Tolerado kTolerados[] = {
    {"server/packages/pkg_nota_fiscal_geracao.cpp", "ID_ITEM_NOTA",
     "lock: the NF-e generation's items, written by the stand-in in the block's own transaction"},
    {"server/packages/pkg_nota_fiscal_geracao.cpp", "NUMERO_ITEM",
     "lock: the item's number within its note, in the same statement as the item"},
    {"server/packages/pkg_recebimentos.cpp", "SEQUENCIAL_RECEBIMENTO_FATURA",
     "lock: the receipt's key, given by the receipt's own trigger inside the statement that writes it (the table "
     "locked first on PostgreSQL)"},
    {"server/packages/nota_eletronica_saida.cpp", "ID_ITEM_NOTA_EXPORTACAO",
     "lock: the invoicing package's export references, in the run's transaction"},
    {"server/packages/nota_eletronica_saida.cpp", "ID_ITEM_NOTA",
     "lock: the invoicing package's NF-e items, numbered from the greatest in the run's transaction"},
    {"server/packages/nota_eletronica_avulsa.cpp", "ID_ITEM_NOTA",
     "lock: the manual note's NF-e items, rewritten by the validation block in its transaction"},
    {"server/packages/nota_eletronica_pagamentos.cpp", "ID_PAGAMENTO_NOTA",
     "lock: a note's payment, written by the invoicing, the manual note's closing or its receivables' package "
     "in the writer's transaction"},
    {"server/packages/nota_eletronica_pagamentos.cpp", "ID_DUPLICATA_NOTA",
     "lock: a note's duplicatas, written with its payment in the same transaction"},
    {"server/packages/nota_eletronica_referencias.cpp", "ID_NOTA_FISCAL_REFERENCIA",
     "lock: a manual note's references, rewritten by the validation block in its transaction"},
    {"server/packages/nota_eletronica_itens.cpp", "ID_ITEM_NOTA",
     "lock: the NF-e items of a note the company issues from its own records (an inbound note, written by the "
     "print's block; a return note, by the block that issues it), each in its writing transaction"},
    {"server/packages/nota_eletronica_itens.cpp", "NUMERO_ITEM",
     "lock: the item's number within its note, in the same statement as the item"},
    {"server/packages/nota_eletronica_itens.cpp", "ID_NOTA_FISCAL_REFERENCIA",
     "lock: a return's references, written with its NF-e in its writing transaction, and again by the trigger as "
     "it enters processing, inside the manager's transaction that takes the notes' numbers"},
    {"server/packages/pkg_nota_saida.cpp", "ID_CTE_DOCUMENTO",
     "lock: the trip CT-e's documents, written by the invoicing run in its transaction"},
    {"server/packages/cte_frete_ctrc.cpp", "",
     "lock: the keys of a freight bill's CT-e rows, written by the stand-in as the bill is released, in the "
     "release's transaction"},
    {"layouts/notarel/relatorio_guia_composicao.cpp", "",
     "no draw: a report compares the least and the greatest of a column over its rows (MAX(…) OVER ()) and "
     "writes nothing"},
    {"server/packages/package_values.cpp", "NUMERO",
     "lock, unique: the next NF-e number, drawn by the numbering trigger as a note enters processing; "
     "korva_nfe.ux_nota_fiscal_numero"},
    {"server/packages/pkg_emissao_receituario.cpp", "NUMERO_RECEITA",
     "lock: the prescription's number, drawn by the stand-in in the block that writes it"},
    {"server/packages/pkg_mdfe.cpp", "NUMERO_MDFE",
     "lock: the MDF-e's number, drawn inside the statement that writes the MDF-e"},
    {"server/packages/pkg_item_entrada_bem.cpp", "ID_BEM", "lock: the asset, written by the stand-in in its block"},
    {"server/packages/pkg_item_entrada_bem.cpp", "ID_ITEM_ENTRADA_BEM",
     "lock: the asset's unit, written by the stand-in in its block"},
    {"server/packages/pkg_mde_manifesto.cpp", "ID_HISTORICO_MANIFESTO",
     "lock: the manifest event's history row, drawn in the statement that writes it"},
    {"server/packages/pkg_lote_validade.cpp", "ID_ITEM_ENTRADA_BEM_CIAP",
     "lock: the asset's CIAP row, written by the stand-in in its block"},
    {"server/packages/pkg_frete_ctrc.cpp", "NUMERO_CTRC",
     "lock, unique: the freight bill the database generates, numbered in the generating block; "
     "korva_pec.ux_frete_ctrc_numero"},
    {"server/packages/pkg_frete_ctrc.cpp", "NUMERO_CTRC",
     "proposal, unique: korva_mat.gerar_numero_cte, the number the bill editor shows, taken again under the lock "
     "as the bill is stored; korva_pec.ux_frete_ctrc_numero"},
    {"invoicing/fretes_ctrc/fretes_ctrc_detalhe_queries.h", "NUMERO_CTRC",
     "proposal, unique: the editor's number, taken again under the lock as the bill is stored "
     "(TF_Fretes_CTRC::ConfirmaNumeroCTRC); korva_pec.ux_frete_ctrc_numero"},
    {"invoicing/nota_avulsa/nota_avulsa_numeracao_maior.cpp", "NOTA_SAIDA",
     "proposal: the manual note's number, taken again under the lock as the note is stored, and its NF-e's "
     "korva_nfe.ux_nota_fiscal_numero"},
    {"invoicing/fretes_ctrc/f_manifesto_carga_detalhe.cpp", "NUMERO_MANIFESTO",
     "proposal, unique: the editor's number, taken again under the lock as the manifest is stored "
     "(TF_ManifestoCarga::ConfirmaNumeroManifesto); korva_pec.ux_manifesto_carga_numero"},
    {"invoicing/fretes_ctrc/f_manifesto_carga.cpp", "NUMERO_MANIFESTO",
     "lock, unique: that draw again, in the manifest's save"},
    {"invoicing/gera_nota_saida/gera_nota_saida_itens.cpp", "NOTA_SAIDA",
     "lock: the hand-built note's number, read in the transaction that inserts the note"},
    {"invoicing/nota_faturada/nota_faturada_queries.h", "NOTA_SAIDA",
     "proposal: a meat plant's new note's number, taken again under the lock as it is stored "
     "(TF_Nota_Faturada::ConfirmaNumeroSerie)"},
    {"invoicing/nota_faturada/nota_faturada_impressao.cpp", "SEQUENCIA_NOTA",
     "proposal: the number of the first pre-printed form in the printer, which the clerk confirms against the "
     "paper before the notes print; the print numbers them through layouts/engine/note_number.cpp"},
    {"invoicing/nota_faturada/nota_faturada_impressao.cpp", "NOTA_SAIDA",
     "proposal: the same, for a meat plant, whose print refuses a number already printed"},
    {"layouts/engine/note_number.cpp", "SEQUENCIA_NOTA",
     "lock: the printed note's number, read after the numbering table is locked, in the transaction that marks "
     "the note printed (NumeraEMarcaEmTransacao)"},
    {"layouts/engine/note_number.cpp", "SEQUENCIA_NOTA", "lock: the same statement with a program comment"},
    {"layouts/notarel/document_stamps.cpp", "NUMERO_DOCUMENTO",
     "lock: the certificate's number, read again in the stamps' transaction when the proposed one was taken"},
    {"exports/notarel/certificate_host.cpp", "NUMERO_DOCUMENTO",
     "proposal: the certificate number the form shows, taken again by the stamps' transaction"},
    {"layouts/return_invoice/impressao_nota_devolucao_grelano.cpp", "NUMERO",
     "lock: the return form's number, read inside the transaction of its write-back"},
    {"invoicing/faturamento/f_faturamento_agrupar_romaneios.cpp", "ORDEM_CARREGAMENTO",
     "lock, not a key: a loading order within a load list, drawn inside the update of the grouping block"},
    {"finance/banks/f_tipo_codbar.cpp", "ORDEM",
     "not a key: the position of a field in a barcode type's layout; two fields given one position are still "
     "both kept"},
    {"notes/carta_correcao/f_carta_correcao_eletronica.cpp", "SEQUENCIAL_EVENTO",
     "outside check: a correction letter's event sequence is the authority's, which refuses an event sequence "
     "registered already for the note; the letter is stored from the service's answer"},
    {"purchasing/inbound/nota_entrada_categoria_queries.h", "NOTA_ENTRADA",
     "proposal, unique: the number a customer return the company numbers itself is shown as its category is "
     "chosen, taken again under the lock as the return is stored (TF_Nota_Entrada_Detalhe_Novo::"
     "ConfirmaNumeroProprio); korva_mat.ux_nota_entrada_numero_proprio"},
    {"purchasing/inbound/nota_entrada_item_bens.cpp", "CODIGO_BEM",
     "not a key: the asset's tag code proposed on the item's asset page (the asset's key is ID_BEM)"},
};

TEST(KeySources, EveryKeyOrNumberDrawnAsTheGreatestPlusOneIsListedWithWhyItIsSafe) {
  const Codigo& codigo = CodigoDoSistema();
  std::map<std::pair<std::string, std::string>, int> listados;
  for (const Tolerado& t : kTolerados) {
    ++listados[{t.arquivo, t.coluna}];
    EXPECT_NE(std::string(t.porque).rfind("left", 0), 0u) << t.arquivo << " " << t.coluna << " is not safe: " << t.porque;
  }
  std::map<std::pair<std::string, std::string>, int> achados;
  std::ostringstream novos;
  for (const Sorteio& s : codigo.sorteios) {
    const std::pair<std::string, std::string> chave{s.arquivo, s.coluna};
    ++achados[chave];
    if (!listados.count(chave))
      novos << "  {\"" << s.arquivo << "\", \"" << s.coluna << "\", \"...\"},  // line " << s.linha << ", table "
            << s.tabela << "\n";
  }
  EXPECT_TRUE(novos.str().empty()) << "drawn as the greatest plus one, not listed:\n" << novos.str();
  for (const auto& [chave, quantas] : listados)
    EXPECT_TRUE(achados.count(chave)) << "listed but no longer drawn so: " << chave.first << " " << chave.second;
}

// Where one writer of a table draws its key from a sequence, every writer does: no table whose key
// is drawn as the greatest plus one has a sequence of its own, nor is written with a sequence's
// next value.
TEST(KeySources, NoTableWhoseKeyIsDrawnAsTheGreatestPlusOneIsAlsoDrawnFromASequence) {
  const Codigo& codigo = CodigoDoSistema();
  std::set<std::string> tabelas;
  for (const Sorteio& s : codigo.sorteios) {
    const auto chave = codigo.chaves.find(s.tabela);
    if (chave != codigo.chaves.end() && chave->second == s.coluna) tabelas.insert(s.tabela);
  }
  EXPECT_FALSE(tabelas.empty());
  for (const std::string& tabela : tabelas) {
    const std::string esquema = tabela.substr(0, tabela.find('.'));
    const std::string nome = tabela.substr(tabela.find('.') + 1);
    // Oracle names hold 30 characters: a long table's sequence name is cut.
    const std::string propria = (esquema + ".SQ_" + nome);
    for (const std::string& sequencia : codigo.sequencias) {
      const std::string nomeSequencia = sequencia.substr(sequencia.find('.') + 1);
      const bool dela = sequencia == propria ||
                        (nomeSequencia.size() == 30 && propria.rfind(sequencia, 0) == 0);
      EXPECT_FALSE(dela) << tabela << " is drawn as the greatest plus one and has the sequence " << sequencia;
    }
    const std::regex insercao("INSERT\\s+INTO\\s+\"?" + esquema + "\\." + nome + "\"?\\s*\\(");
    for (const std::string& literal : codigo.literais) {
      if (!std::regex_search(literal, insercao)) continue;
      EXPECT_EQ(literal.find("NEXTVAL"), std::string::npos)
          << tabela << " is drawn as the greatest plus one and written with a sequence's value:\n"
          << literal;
    }
  }
}

}  // namespace
}  // namespace korva::test
