/*
 * Seeds the rows a note needs before it can be printed, then runs the layout against them and
 * reads back what it placed on the page. The constructor redirects print jobs to the shared
 * recorder and fixes the clock, and the destructor undoes both. A test adjusts Config and
 * Sequence, adds its notes, runs the layout, and only then asks Job, TextAt or FontAt, which all
 * read the recorder.
 */
#include "manual_invoice_fixture.h"

#include <fmt/format.h>

#include "layouts/manual_invoice/impressao_nota_avulsa_calvoro.h"
#include "platform/base/datetime.h"
#include "platform/sql/functions/server_clock.h"

namespace korva::test {
namespace {

// Empty text becomes the bare word NULL, not an empty literal. The text is pasted in as it stands,
// so it must contain no apostrophe.
std::string Quoted(const std::string& text) { return text.empty() ? "NULL" : "'" + text + "'"; }

template <typename T>
std::string NumberOrNull(const std::optional<T>& value) {
  return value ? std::to_string(*value) : "NULL";
}

}  // namespace

ManualInvoiceTest::ManualInvoiceTest() : printDialog_(new TPrintDialog(nullptr)) {
  // Created in the body, once printDialog_ exists, because PrintDialog1() dereferences it. As the
  // later member, the scope is also destroyed before the dialog.
  screen_ = std::make_unique<ManualInvoiceScreenScope>(*this);
  print::SetTextJobOutput(output);
  // The same day as the data_emissao that AddNote writes.
  sql::SetServerClock(EncodeDateTime(2024, 3, 15, 14, 35, 20));
  Config(0);
  db.Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')");
  db.Execute(
      "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, cidade, cep, uf, "
      "fone, cpf_cnpj, rg_inscricao) VALUES (1, 501, 'AGROPECUARIA BOA VISTA LTDA', 'RUA DAS FLORES', '120', 'CENTRO', "
      "'CAMPINAS', '13010-000', 'SP', '(19) 3232-1010', '12.345.678/0001-95', '244.123.456.110')");
  // The cgc holds the digits of entity 1's cpf_cnpj without the punctuation.
  db.Execute(
      "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc) "
      "VALUES (1, 1, 'AGROPECUARIA BOA VISTA LTDA', 'J', '12345678000195')");
  // No cpf_cnpj is given here, and the uf is 'EX' instead of a state.
  db.Execute(
      "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, cidade, cep, uf, "
      "fone, rg_inscricao) VALUES (2, 502, 'ESTANCIA LA PAZ SA', 'AV. ARTIGAS', '45', 'PRADO', 'MONTEVIDEO', '11000', "
      "'EX', '598 2401 0000', '99887766')");
  db.Execute(
      "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc) "
      "VALUES (2, 2, 'ESTANCIA LA PAZ SA', 'J', '99999999999999')");
  // The carrier points to entity 1, the first customer's, but has a name, address and cgc of its
  // own.
  db.Execute(
      "INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, razao_social, "
      "endereco, numero, cidade, uf, cgc, inscricao_estadual) VALUES (1, 1, 1, 'TRANSPORTES RAPIDO SUL LTDA', "
      "'ROD. ANHANGUERA KM 100', 'S/N', 'SANTA BARBARA D OESTE', 'SP', '11222333000144', '606123456119')");
  // AddNote's tax line refers to this code, 5101.
  db.Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) "
             "VALUES (5101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 'S')");
}

// The body runs before the members are destroyed, so the redirection ends while output still
// exists.
ManualInvoiceTest::~ManualInvoiceTest() {
  print::SetTextJobOutput(nullptr);
  sql::SetServerClock(std::nullopt);
}

// Deleting first keeps a single configuration row, so a test can call this again to replace the 0
// set by the constructor.
void ManualInvoiceTest::Config(std::optional<int> controlaFormulario) {
  db.Execute("DELETE FROM korva.config_korva");
  db.Execute("INSERT INTO korva.config_korva (controla_formulario) VALUES (" + NumberOrNull(controlaFormulario) + ")");
}

// Adds a row without removing an earlier one, unlike Config, so call it once per company.
void ManualInvoiceTest::Sequence(int empresa, int ultimoNumero) {
  db.Execute(fmt::format("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES ({}, {})",
                         empresa, ultimoNumero));
}

void ManualInvoiceTest::AddNote(const NoteRow& note) {
  // The note's totals and its tax base both come from this sum, so they agree with the items;
  // without items they are 0.
  double total = 0;
  for (const ItemRow& item : note.items) total += item.valorTotal;
  db.Execute(fmt::format(
      "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, situacao, "
      "origem, codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, data_emissao, data_saida, "
      "total_produtos, valor_total, frete, despesas_acessorias, tipo_frete, placa_veiculo, quantidade_volumes, "
      "especie_volumes, peso_bruto, peso_liquido, observacoes_corpo, observacoes_adicionais) VALUES ({0}, {1}, {2}, "
      "'{3}', 'M', {4}, {5}, 1, TO_DATE('15/03/2024', 'DD/MM/YYYY'), TO_DATE('16/03/2024', 'DD/MM/YYYY'), {6}, {6}, "
      "0, 0, 'C', 'ABC1D23', 3, 'CAIXAS', 152.5, 150.25, {7}, {8})",
      note.sequencial, NumberOrNull(note.notaSaida), note.empresa, note.situacao, note.cliente,
      NumberOrNull(note.transportadora), total, Quoted(note.observacoesCorpo), Quoted(note.observacoesAdicionais)));
  // The tax line reuses the note's number as its own key, which allows one per note. Two items of
  // 10 give a base of 20 and a tax of 2.4.
  db.Execute(fmt::format(
      "INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
      "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado) "
      "VALUES ({0}, {0}, 5101, 1, 1, {1}, 12, {2})",
      note.sequencial, total, total * 0.12));
  for (const ItemRow& item : note.items) {
    // The quantity is fixed at 2.5 and the unit price is derived from it: a total of 10 gives 4.
    // nextItem_ runs on across notes, so item keys don't repeat within a test.
    db.Execute(fmt::format(
        "INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, "
        "descricao, quantidade, peso, valor_unitario, valor_total, icms, codigo_situacao_tributaria, "
        "codigo_unidade_medida, tipo) VALUES ({}, {}, {}, '{}', 2.5, 12.5, {}, {}, 12, '000', '{}', {})",
        nextItem_++, note.sequencial, NumberOrNull(item.codigoProduto), item.descricao, item.valorTotal / 2.5,
        item.valorTotal, item.unidade, Quoted(item.tipo)));
  }
  for (const std::string& titulo : note.titulos) {
    // Kept in a variable because the receivable and its link to the note must carry the same key.
    const int key = nextTitulo_++;
    db.Execute(fmt::format("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo) "
                           "VALUES ({}, '{}')",
                           key, titulo));
    db.Execute(fmt::format("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                           "sequencial_nota_saida) VALUES ({}, {})",
                           key, note.sequencial));
  }
  // Earlier selections stay, so several added notes are all listed under key 0.
  db.Execute(fmt::format("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, {})", note.sequencial));
}

std::vector<ItemRow> ManualInvoiceTest::Items(int count, double value) {
  std::vector<ItemRow> items;
  // Numbering starts at 1, so three items are PRODUTO 1 to PRODUTO 3 with codes 101 to 103; tipo
  // keeps its default 'P'.
  for (int i = 1; i <= count; ++i) items.push_back({value, "PRODUTO " + std::to_string(i), "KG", 100 + i});
  return items;
}

void ManualInvoiceTest::RunCalvoro(bool accept) {
  // The answer must be queued before the layout runs, since the dialog is answered during that
  // call.
  driver.ExpectPrintDialog(accept);
  Impressao_Nota_Avulsa_Calvoro(nullptr, &printer);
}

const print::TextJob& ManualInvoiceTest::Job() const {
  // Throws on no job as well as on several, so a check can't read the wrong one.
  if (output->jobs.size() != 1) throw std::runtime_error(fmt::format("{} jobs delivered", output->jobs.size()));
  return output->jobs.front().job;
}

// A page past the end gives nullptr. When several texts share a position, the last one placed
// wins.
const print::Placement* ManualInvoiceTest::PlacementAt(int page, int line, int column) const {
  const print::TextJob& job = Job();
  if (page >= static_cast<int>(job.pages.size())) return nullptr;
  const print::Placement* found = nullptr;
  for (const print::Placement& placement : job.pages[page].placements)
    if (placement.line == line && placement.column == column) found = &placement;
  return found;
}

// Text placed as an empty string returns "", which stays distinct from nullopt.
std::optional<std::string> ManualInvoiceTest::TextAt(int page, int line, int column) const {
  const print::Placement* placement = PlacementAt(page, line, column);
  return placement ? std::optional<std::string>(placement->text) : std::nullopt;
}

std::optional<print::FontSet> ManualInvoiceTest::FontAt(int page, int line, int column) const {
  const print::Placement* placement = PlacementAt(page, line, column);
  return placement ? std::optional<print::FontSet>(placement->fonts) : std::nullopt;
}

}  // namespace korva::test
