#include "certificate_fixture.h"

#include <fmt/format.h>

#include "layouts/notarel/document_stamps.h"
#include "layouts/notarel/impressao_guia_transito_ferunto.h"
#include "platform/base/datetime.h"

namespace korva::test {
namespace {

const std::vector<std::string> kReportTable = {
    "CREATE TABLE relatorio_certificado (ordem NUMBER(5), descricao VARCHAR2(100), peso NUMBER(15,3), "
    "quantidade NUMBER(15,3), natureza_volume VARCHAR2(30), notas VARCHAR2(60), consignatario VARCHAR2(100), "
    "destino VARCHAR2(100), remetente VARCHAR2(100), embarcador VARCHAR2(100), ponto_embarque VARCHAR2(100), "
    "marca VARCHAR2(100), estabelecimento_origem VARCHAR2(100), sif VARCHAR2(20), placas VARCHAR2(60), "
    "numero_lacre VARCHAR2(30), observacao_certificado VARCHAR2(4000), sequencial_pedido NUMBER(10), "
    "sequencial_produto NUMBER(10), placa_veiculo VARCHAR2(10), data_emissao DATE, meio_transporte VARCHAR2(100), "
    "cidade VARCHAR2(60), hora_lacre VARCHAR2(5), producao_validade_produto VARCHAR2(200), sif_empresa VARCHAR2(20), nome_fantasia VARCHAR2(100))"};

std::string Quoted(const std::string& text) { return text.empty() ? "NULL" : "'" + text + "'"; }

}  // namespace

std::string Observation(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>('A' + i % 26);
  return text;
}

CertificateTest::CertificateTest() : db(kReportTable) {
  print::SetTextJobOutput(output);
  SetClock(EncodeDateTime(2024, 3, 15, 14, 35, 20));
  db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'FRIGORIFICO', '1234')");
  db.Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (10, 1)");
  db.Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido) "
             "VALUES (100, 1, 10)");
  db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, descricao, comestivel) VALUES (5, 'CARNE', 1)");
  db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, descricao, comestivel) VALUES (7, 'SEBO', 0)");
  db.Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
             "sequencial_produto) VALUES (1, 100, 5)");
  // Order items of product 5 and 7; lots of plant 1234 and of another plant.
  db.Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
             "VALUES (1000, 10, 5)");
  db.Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
             "VALUES (1001, 10, 7)");
  db.Execute("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) VALUES (2000, 1000)");
  db.Execute("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) VALUES (2001, 1001)");
  db.Execute("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, codigo_sif) "
             "VALUES (3000, 2000, '1234')");
  db.Execute("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, codigo_sif) "
             "VALUES (3001, 2000, '9999')");
  db.Execute("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, codigo_sif) "
             "VALUES (3002, 2001, '1234')");

  form.Q_Relatorio.SQL.Add("SELECT * FROM relatorio_certificado ORDER BY ordem");
  form.Q_Empresa.SQL.Add("SELECT 'CAMPINAS' CIDADE, 'FRIGORIFICO' NOME_EMPRESA FROM DUAL");
  ImprimeDados(0);
  // The host's continuous form on both components (exports/notarel/certificate_host.cpp).
  for (print::TRDprint* printer : {&form.RDprint1, &form.RDprint2}) {
    printer->TamanhoQteLinhas = 66;
    printer->TamanhoQteColunas = 160;
    printer->FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
  }
  form.AdrockRadioGroup1.ItemIndex = 0;
  form.Numero_Certificado = 4711;
  form.Quantidade_Selecao = 1;
  form.edSerie.Text = "A";
  form.edGrau1.Text = "0";
  form.edGrau2.Text = "GRAUS";
  form.edVias.Value = 2;
}

CertificateTest::~CertificateTest() {
  print::SetTextJobOutput(nullptr);
  SetClock(std::nullopt);
}

void CertificateTest::Comestivel(bool edible) {
  db.Execute(fmt::format("UPDATE korva_ven.item_saida_produto SET sequencial_produto = {}", edible ? 5 : 7));
}

void CertificateTest::ImprimeDados(int value) {
  form.Q_Verifica_Imprime_Dados.Close();
  form.Q_Verifica_Imprime_Dados.SQL.Clear();
  form.Q_Verifica_Imprime_Dados.SQL.Add(
      fmt::format("SELECT {} IMPRIME_DADOS_CERTIFICADO, 0 SOMA_FRETE_NOTA FROM DUAL", value));
}

void CertificateTest::AddRow(const ReportRow& row) {
  db.Execute(fmt::format(
      "INSERT INTO relatorio_certificado VALUES ({0}, '{1}', {2}, {3}, 'CAIXAS', '101/102', 'MERCADO CENTRAL', "
      "'SAO PAULO', 'FRIGORIFICO FERUNTO', 'TRANSPORTES SUL', 'CAMPINAS', 'FERUNTO', NULL, '1234', 'ABC1234/DEF5678', "
      "'L-99', {4}, 10, {5}, 'ABC1234', TO_DATE('02/01/2024', 'DD/MM/YYYY'), 'CAMINHAO BAU', 'CAMPINAS', '06:30', {6}, '1234', 'GRELANO')",
      nextRow_, row.descricao, row.peso, row.quantidade, Quoted(row.observacao), row.produto, Quoted(row.validade)));
  ++nextRow_;
}

void CertificateTest::ClearRows() {
  db.Execute("DELETE FROM relatorio_certificado");
  nextRow_ = 1;
}

void CertificateTest::AddRows(int count, const std::string& observacao) {
  for (int i = 1; i <= count; ++i)
    AddRow({.descricao = "PRODUTO " + std::to_string(nextRow_), .observacao = observacao});
}

void CertificateTest::RunFerunto() { Run(&Impressao_Guia_Transito_Ferunto); }

void CertificateTest::Run(void (*layout)(TF_CertificadoInspecao**), print::TRDprint TF_CertificadoInspecao::*printer) {
  form.Q_Relatorio.Close();
  form.Q_Relatorio.Open();
  form.Q_Empresa.Close();
  form.Q_Empresa.Open();
  form.Q_Verifica_Imprime_Dados.Open();
  (form.*printer).Abrir();
  try {
    layout(&formVariable);
  } catch (...) {
    layouts::TerminaDocumento(form, form.*printer);
    throw;
  }
  layouts::TerminaDocumento(form, form.*printer);
}

const print::TextJob& CertificateTest::Job() const {
  EXPECT_EQ(output->jobs.size(), 1u);
  return output->jobs.back().job;
}

std::optional<std::string> CertificateTest::TextAt(int page, int line, int column) const {
  for (const print::Placement& p : Job().pages.at(page).placements)
    if (p.line == line && p.column == column) return p.text;
  return std::nullopt;
}

std::vector<int> CertificateTest::LinesAt(int page, int column) const {
  std::vector<int> lines;
  for (const print::Placement& p : Job().pages.at(page).placements)
    if (p.column == column) lines.push_back(p.line);
  return lines;
}

std::vector<int> CertificateTest::LinesWith(int page, int column, const std::string& text) const {
  std::vector<int> lines;
  for (const print::Placement& p : Job().pages.at(page).placements)
    if (p.column == column && p.text == text) lines.push_back(p.line);
  return lines;
}

std::optional<print::FontSet> CertificateTest::FontAt(int page, int line, int column) const {
  for (const print::Placement& p : Job().pages.at(page).placements)
    if (p.line == line && p.column == column) return p.fonts;
  return std::nullopt;
}

std::vector<int> CertificateTest::Range(int from, int to) {
  std::vector<int> lines;
  for (int line = from; line <= to; ++line) lines.push_back(line);
  return lines;
}

}  // namespace korva::test
