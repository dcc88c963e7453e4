/*
 * Seeds the rows an invoice print reads, creates the invoicing form and gives the tests lookups
 * into the recorded jobs. A test adjusts Config, adds Sequence rows where its layout numbers from
 * them, queues notes with AddNote and then runs a layout on F_Nota_Faturada; finished jobs land in
 * output, where Job and the lookups built on it search. The recorder, printer dialog and clock are
 * set outside the object, so the destructor has to take them back.
 */
#include "outbound_fixture.h"

#include <fmt/format.h>

#include "frame/text_print_setup.h"
#include "layouts/outbound_invoice/impressao_nota_saida_calvoro.h"
#include "platform/base/datetime.h"
#include "platform/sql/functions/server_clock.h"

namespace korva::test {

// The form is created last because its queries are opened on the seeded rows straight away. Config
// runs while form is still null and so writes just the table; a derived constructor that calls it
// again reaches the form too.
OutboundInvoiceTest::OutboundInvoiceTest() {
  print::SetTextJobOutput(output);
  // The clock's day is also the emission date AddNote writes, so a validity date of 15/03/2024
  // still holds and one of 14/03/2024 has passed.
  sql::SetServerClock(EncodeDateTime(2024, 3, 15, 14, 35, 20));
  Config(0);
  db.Execute("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)");
  for (int empresa : {1, 2, 3}) {
    db.Execute(fmt::format("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, "
                           "sequencial_pais) VALUES ({0}, 'EMPRESA {0}', 'FRIG', 1)",
                           empresa));
    db.Execute(fmt::format("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_selo_fiscal, imprime_frete_nota) "
                           "VALUES ({}, 0, 0)",
                           empresa));
  }
  db.Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
  db.Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')");
  db.Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (210, 'OUTRA')");
  db.Execute(
      "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, cidade, cep, uf, "
      "fone, rg_inscricao) VALUES (1, 501, 'AGROPECUARIA BOA VISTA LTDA', 'RUA DAS FLORES', '120', 'CENTRO', "
      "'CAMPINAS', '13010-000', 'SP', '(19) 3232-1010', '244.123.456.110')");
  db.Execute(
      "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf) "
      "VALUES (1, 1, 'BOA VISTA', 'J', '12345678000195', 'SP')");
  // Region SE ties the customer's state SP to the ICMS group rows AddNote writes with destino
  // 'SE'; with another region their remarks would not match this customer.
  db.Execute("INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('SP', 'São Paulo', 'SE')");
  db.Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) "
             "VALUES (5101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 'S')");
  db.Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (500, 1)");
  InstalaDialogoImpressoraTexto();
  form = CriaNotaFaturada();
  form->Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(Variant(1));
  form->Q_Parametros.Open();
  form->Q_VerificaMarchant.ParamByName("romaneio").SetValue(Variant(500));
  form->Q_VerificaMarchant.Open();
  form->Q_VerificaDistribuicao.ParamByName("romaneio").SetValue(Variant(500));
  form->Q_VerificaDistribuicao.Open();
}

// The body runs before the members are destroyed, so the form is released while db and driver
// still exist. Without the three resets the next test could inherit this recorder or clock.
OutboundInvoiceTest::~OutboundInvoiceTest() {
  LiberaNotaFaturada();
  print::SetRDprintSetupDialog(nullptr);
  print::SetTextJobOutput(nullptr);
  sql::SetServerClock(std::nullopt);
}

void OutboundInvoiceTest::Config(int controlaFormulario, const std::string& layout) {
  // The table keeps a single row, so a column a test sets by UPDATE, such as tabela_pauta, is lost
  // if Config is called after it.
  db.Execute("DELETE FROM korva.config_korva");
  db.Execute(fmt::format("INSERT INTO korva.config_korva (controla_formulario, imprime_nota_saida) VALUES ({}, '{}')",
                         controlaFormulario, layout));
  if (form != nullptr) form->controla_formulario = controlaFormulario;
}

// ultimoNumero is the last number used: with 122 the next note is numbered 123. The row is
// inserted, not replaced, so a test that restarts a company's numbering deletes the old row first.
void OutboundInvoiceTest::Sequence(int empresa, int ultimoNumero) {
  db.Execute(fmt::format("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES ({}, {})",
                         empresa, ultimoNumero));
}

// Keys come from note.sequencial or a running counter, so the notes of a test need different
// sequenciais. Note 6 gets order 106, carrier 6, ICMS group 6 and tax lines from 600. The category
// is written on the note but not on the order; a test that needs it there updates the order.
void OutboundInvoiceTest::AddNote(const OutboundNote& note) {
  const int pedido = 100 + note.sequencial;
  db.Execute(fmt::format("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, "
                         "sequencial_romaneio, codigo_cliente, tipo_frete) VALUES ({}, {}, 'F', 500, 1, 'C')",
                         pedido, note.empresa));
  const int transportadora = note.sequencial;
  db.Execute(fmt::format(
      "INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, razao_social, endereco, "
      "numero, cidade, uf, cgc, inscricao_estadual) VALUES ({0}, 1, {0}, 'TRANSPORTES RAPIDO SUL LTDA', "
      "'ROD. ANHANGUERA KM 100', 'S/N', 'SANTA BARBARA D OESTE', 'SP', '{1}', '606123456119')",
      transportadora, note.cgcTransportadora));
  // An item is worth 100: 12.5 kg at 8. The total follows the item count alone, so another
  // quantidade changes the item rows but not the note's totals.
  const double total = 100.0 * note.items;
  // observacoesCorpo is pasted between quotes as SQL text, so a caller can close the quote and
  // join CHR(13) to it, and a plain apostrophe has to be doubled.
  db.Execute(fmt::format(
      "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, "
      "sequencial_romaneio, situacao, origem, codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, "
      "data_emissao, data_saida, total_produtos, valor_total, frete, despesas_acessorias, tipo_frete, placa_veiculo, "
      "quantidade_volumes, especie_volumes, peso_bruto, observacoes_corpo) VALUES ({0}, {0}, {1}, {2}, 500, '{3}', "
      "'A', 1, {4}, {5}, TO_DATE('15/03/2024', 'DD/MM/YYYY'), TO_DATE('16/03/2024', 'DD/MM/YYYY'), {6}, {6}, 12.5, "
      "0, 'C', 'ABC1D23', 3, 'CAIXAS', 152.5, {7})",
      note.sequencial, note.empresa, pedido, note.situacao, transportadora, note.categoria, total,
      note.observacoesCorpo.empty() ? "NULL" : "'" + note.observacoesCorpo + "'"));
  std::vector<std::string> remarks = note.observacoesFiscais;
  if (remarks.empty()) remarks.emplace_back();
  // The first line carries the whole base and tax and the others zero, so the sums do not grow
  // with the remarks: two items give 200 and 24 at 12%. A note without remarks still gets one
  // line, from the empty entry added above. Numbering from sequencial * 100 keeps notes apart up
  // to 100 remarks.
  for (std::size_t i = 0; i < remarks.size(); ++i) {
    db.Execute(fmt::format(
        "INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
        "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
        "imposto_debitado, observacao) VALUES ({0}, {1}, 5101, 1, 0, {2}, 12, {3}, {4})",
        note.sequencial * 100 + static_cast<int>(i), note.sequencial, i == 0 ? total : 0, i == 0 ? total * 0.12 : 0,
        remarks[i].empty() ? "NULL" : "'" + remarks[i] + "'"));
    // The note's products share an ICMS group for its category in the customer's region, whose
    // remarks the notes print.
    db.Execute(fmt::format(
        "INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
        "codigo_situacao_tributaria, aliquota, observacao) VALUES ({0}, 'SE', {1}, '000', 12, {2})",
        note.sequencial, note.categoria, remarks[i].empty() ? "NULL" : "'" + remarks[i] + "'"));
  }
  for (int i = 1; i <= note.items; ++i) {
    // One counter serves product, order item and sale item and runs on across notes: after a first
    // note of two items the next one starts at product code 1003, while its descriptions start
    // again at PRODUTO 1.
    const int item = nextItem_++;
    db.Execute(fmt::format("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, "
                           "codigo_unidade_medida, sequencial_grupo_icms) VALUES ({0}, {1}, 'PRODUTO {2}', 'KG', {3})",
                           item, 1000 + item, i, note.sequencial));
    db.Execute(fmt::format("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                           "sequencial_produto, valor_unitario) VALUES ({0}, {1}, {0}, 8)",
                           item, pedido));
    db.Execute(fmt::format("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                           "sequencial_produto, sequencial_item_pedido, quantidade, peso, valor_unitario, "
                           "codigo_situacao_tributaria, aliquota_icms) VALUES ({0}, {1}, {0}, {0}, {2}, 12.5, 8, "
                           "'000', 12)",
                           item, note.sequencial, note.quantidade));
  }
  for (const std::string& titulo : note.titulos) {
    const int key = nextTitulo_++;
    db.Execute(fmt::format("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo) "
                           "VALUES ({}, '{}')",
                           key, titulo));
    db.Execute(fmt::format("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                           "sequencial_pedido) VALUES ({}, {})",
                           key, pedido));
  }
  // Notes pile up under CHAVE 0, so several calls make one run of several notes; a test that wants
  // a fresh selection deletes these rows first.
  db.Execute(fmt::format("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, {})", note.sequencial));
}

void OutboundInvoiceTest::RunCalvoro(bool accept) {
  driver.ExpectPrintDialog(accept);
  Impressao_Nota_Saida_Calvoro(&F_Nota_Faturada);
}

void OutboundInvoiceTest::RunCalvoroNorte() { Impressao_Nota_Saida_CalvoroNorte(&F_Nota_Faturada); }

// Throws unless exactly one job was delivered, so TextAt and FontAt suit single-job runs and fail
// with the job count otherwise.
const print::TextJob& OutboundInvoiceTest::Job() const {
  if (output->jobs.size() != 1) throw std::runtime_error(fmt::format("{} jobs delivered", output->jobs.size()));
  return output->jobs.front().job;
}

// page counts from 0, and one past the end gives null. When several texts were placed at one spot
// the last is returned. The pointer leads into output->jobs and is invalid once that list is
// cleared.
const print::Placement* OutboundInvoiceTest::PlacementAt(int page, int line, int column) const {
  const print::TextJob& job = Job();
  if (page >= static_cast<int>(job.pages.size())) return nullptr;
  const print::Placement* found = nullptr;
  for (const print::Placement& placement : job.pages[page].placements)
    if (placement.line == line && placement.column == column) found = &placement;
  return found;
}

std::optional<std::string> OutboundInvoiceTest::TextAt(int page, int line, int column) const {
  const print::Placement* placement = PlacementAt(page, line, column);
  return placement ? std::optional<std::string>(placement->text) : std::nullopt;
}

std::optional<print::FontSet> OutboundInvoiceTest::FontAt(int page, int line, int column) const {
  const print::Placement* placement = PlacementAt(page, line, column);
  return placement ? std::optional<print::FontSet>(placement->fonts) : std::nullopt;
}

}  // namespace korva::test
