// The NF-e TX2 writer fed hostile texts: names, addresses, remarks, product descriptions, import
// and export codes, duplicata numbers and e-mail addresses of the writer's fixture note hold the
// input's values. Whatever they hold, each field stays one line of its own field id, no value
// adds a line, a field or a control character to the batch, and the batch reaches the service's
// form body as one field that decodes to exactly the batch text.
//
// Input: the values, separated by 0xFF bytes, in the order of kCampos (missing ones stay "X").
#include <array>
#include <cctype>

#include "edoc/service/edoc_client.h"
#include "edoc/tx2/montador_tx2_nfe.h"
#include "edoc/tx2/tx2_text.h"
#include "fuzz/support/fuzz_database.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/base/text.h"

using namespace korva;
using namespace korva::edoc;

namespace {

struct Campo {
  const char* tabela;
  const char* coluna;
  const char* chave;  // the row's key column and value
  int id;
  const char* prefixo = "";  // before the value: a blank e-mail address is rightly left out
};

constexpr std::array<Campo, 26> kCampos = {{
    {"korva_nfe.nota_fiscal", "natureza_operacao", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "informacoes_complementares", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "dest_razao_social", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "dest_logradouro", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "dest_complemento", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "dest_bairro", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "dest_email", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "emit_razao_social", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "emit_nome_fantasia", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "emit_logradouro", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "emit_complemento", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "transp_razao_social", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "transp_endereco", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "especie_volumes", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "marca_volumes", "id_nota_fiscal", 1},
    {"korva_nfe.nota_fiscal", "resp_tecnico_contato", "id_nota_fiscal", 1},
    {"korva_nfe.item_nota", "descricao", "id_item_nota", 11},
    {"korva_nfe.item_nota", "codigo_produto", "id_item_nota", 11},
    {"korva_nfe.item_nota", "informacoes_adicionais", "id_item_nota", 12},
    {"korva_nfe.item_nota_di", "local_desembaraco", "id_item_nota_di", 31},
    {"korva_nfe.item_nota_di", "codigo_exportador", "id_item_nota_di", 31},
    {"korva_nfe.item_nota_di_adicao", "codigo_fabricante", "id_item_nota_di_adicao", 41},
    {"korva_nfe.item_nota_di_adicao", "numero_drawback", "id_item_nota_di_adicao", 42},
    {"korva_nfe.duplicata_nota", "numero_duplicata", "id_duplicata_nota", 51},
    {"korva_ven.entidade_email", "email", "id_entidade_email", 1, "a"},
    {"korva_ven.entidade_email", "email", "id_entidade_email", 4, "a"},
}};

// The declared length of a field's column: what the column takes at most, as the database refuses
// a longer text (the input is about the characters a field holds, not its length).
int Tamanho(data::Database& banco, const Campo& campo) {
  const std::string tabela = campo.tabela;
  const size_t ponto = tabela.find('.');
  auto consulta = banco.Connection().Prepare(
      "SELECT data_length FROM all_tab_columns WHERE owner = UPPER(:dono) AND table_name = UPPER(:tabela) "
      "AND column_name = UPPER(:coluna)");
  consulta->Bind("DONO", Variant(tabela.substr(0, ponto)));
  consulta->Bind("TABELA", Variant(tabela.substr(ponto + 1)));
  consulta->Bind("COLUNA", Variant(std::string(campo.coluna)));
  return consulta->Step() ? static_cast<int>(consulta->Value(0).AsDouble()) : 0;
}

// The values go in as one transaction: one commit per input instead of one per field.
void Grava(data::Database& banco, const std::vector<std::string>& valores) {
  static std::array<int, kCampos.size()> tamanhos = [&banco] {
    std::array<int, kCampos.size()> lidos{};
    for (size_t i = 0; i < kCampos.size(); ++i) lidos[i] = Tamanho(banco, kCampos[i]);
    return lidos;
  }();
  banco.StartTransaction();
  for (size_t i = 0; i < kCampos.size(); ++i) {
    const Campo& campo = kCampos[i];
    // An empty text is no value (NULL) in the dialect: a blank keeps the field written.
    std::string valor =
        campo.prefixo + (i < valores.size() && !valores[i].empty() ? valores[i] : (i < valores.size() ? " " : "X"));
    if (tamanhos[i] > 0) valor = Copy(valor, 1, tamanhos[i]);
    banco.Connection().Execute(std::string("UPDATE ") + campo.tabela + " SET " + campo.coluna + " = :valor WHERE " +
                                   campo.chave + " = " + std::to_string(campo.id),
                               {{"VALOR", Variant(valor)}});
  }
  banco.Commit();
}

// The writer of the whole run, as the manager keeps one: its queries stay prepared between notes.
TMontadorTX2NFe& Montador() {
  static TMontadorTX2NFe montador([] {
    TContextoTX2NFe contexto;
    contexto.ambiente = "Produção";
    return contexto;
  }());
  return montador;
}

std::vector<std::string> Monta() {
  TMontadorTX2NFe& montador = Montador();
  TNFe nota;
  nota.id_nota = 1;
  montador.MontarTX2NFe(nota);
  return nota.NFe.Lines();
}

// The field id of every line, in order ("INCLUIR", "SALVARPARTE" … for keywords).
std::vector<std::string> Estrutura(const std::vector<std::string>& linhas) {
  std::vector<std::string> ids;
  for (const std::string& linha : linhas) ids.push_back(nomeCampoTX2(linha));
  return ids;
}

// The value of the one field of an application/x-www-form-urlencoded body, decoded.
std::string UnicoCampoDecodificado(const std::string& corpo, const std::string& nome) {
  if (corpo.find('&') != std::string::npos) fuzz::Finding("the batch's form body has more than one field");
  if (corpo.compare(0, nome.size() + 1, nome + "=") != 0) fuzz::Finding("the batch's form field lost its name");
  std::string valor;
  for (size_t i = nome.size() + 1; i < corpo.size(); ++i) {
    const char c = corpo[i];
    if (c == '+') {
      valor += ' ';
    } else if (c == '%' && i + 2 < corpo.size() && std::isxdigit(static_cast<unsigned char>(corpo[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(corpo[i + 2]))) {
      valor += static_cast<char>(std::stoi(corpo.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else if (c == '%' || c == '=' || static_cast<unsigned char>(c) <= ' ') {
      fuzz::Finding("the batch's form body carries an unencoded delimiter");
    } else {
      valor += c;
    }
  }
  return valor;
}

data::Database& Banco() { return fuzz::FuzzDatabase({"tests/edoc/tx2/fixture/nota_fixture.sql"}); }

// The lines' field ids with the fixture's plain values.
const std::vector<std::string>& Referencia() {
  static const std::vector<std::string> referencia = [] {
    // The carrier gets a billing address too, so that both e-mail lines are written.
    Banco().Connection().Execute(
        "INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
        "VALUES (4, 200, 'FA', 'fretes@transportes.com.br')");
    Grava(Banco(), {});
    return Estrutura(Monta());
  }();
  return referencia;
}

}  // namespace

// The database and the reference are built before the first input, so that their time never
// counts as an input's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Referencia();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  data::Database& banco = Banco();
  const std::vector<std::string>& referencia = Referencia();

  Grava(banco, fuzz::Parts(fuzz::Text(data, size), '\xff'));
  std::vector<std::string> linhas;
  if (!fuzz::Read([&] { linhas = Monta(); })) return 0;

  for (const std::string& linha : linhas)
    for (const char c : linha)
      if ((static_cast<unsigned char>(c) < ' ' && c != '\t') || c == '\x7f')
        fuzz::Finding("a TX2 line carries the control character " + std::to_string(static_cast<int>(c)) + ": " + linha);
  const std::vector<std::string> estrutura = Estrutura(linhas);
  if (estrutura != referencia) {
    size_t i = 0;
    while (i < estrutura.size() && i < referencia.size() && estrutura[i] == referencia[i]) ++i;
    fuzz::Finding("the values changed the batch's lines or fields from line " + std::to_string(i + 1) + ": " +
                  (i < linhas.size() ? linhas[i] : "(none)") + " where " +
                  (i < referencia.size() ? referencia[i] : "(none)") + " was");
  }

  StringList lote;
  lote.Add("NumLote=1");
  lote.Add(kFormatoTX2);
  for (const std::string& linha : linhas) lote.Add(linha);
  const std::string texto = lote.Text();
  if (UnicoCampoDecodificado(TEDocClient::CorpoFormulario({{"arquivo", texto, true}}), "arquivo") != texto)
    fuzz::Finding("the batch's form field does not decode to the batch");
  return 0;
}
