/*
 * Puts the database, the two clocks and the list form into a known state before a manual-invoice
 * test, and gives the test short calls to act on them. Notes are inserted straight into the
 * tables, while reading and selecting go through the form's grid and buttons, so a test sees what
 * the screen shows. Calls that open a window or a message register the answer with the driver
 * first and click afterwards. The clocks are global state, set in the constructor and released in
 * the destructor.
 */
#include "nota_avulsa_fixture.h"

#include "platform/base/datetime.h"
#include "platform/sql/functions/server_clock.h"

namespace korva::test {

NotaAvulsaFixture::NotaAvulsaFixture() {
  const TDateTime agora = EncodeDateTime(2026, 3, 18, 10, 0, 0);
  // Server and local clocks get the same instant because opening the list compares them; a local
  // clock four hours ahead is enough to be refused.
  sql::SetServerClock(agora);
  SetClock(agora);
  Execute("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)");
  Execute("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (2, 595)");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cidade, sequencial_pais, incide_iss) "
          "VALUES (1, 'Korva Carnes', 'SP', 'Lins', 1, 1)");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cidade, sequencial_pais) "
          "VALUES (2, 'Korva Paraguay', 'EX', 'Asunción', 2)");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, sequencial_pais) VALUES (3, 'Outra', 'PR', 1)");
  Execute("INSERT INTO korva.empresas_permitidas VALUES (1)");
  Execute("INSERT INTO korva.empresas_permitidas VALUES (2)");
  Execute("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 1, 2)");
  Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
  Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (10, 'Açougue Central', 1)");
  // Client 10 and currency index 1 are written as literals in the INSERT of Nota, so changing
  // either seed means changing that statement too.
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, id_entidade) "
          "VALUES (10, 'Açougue Central', 'MG', 10)");
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, ativa, "
          "permite_nota_avulsa) VALUES (1, 'Venda avulsa', 'V', 1, 1)");
  form_ = CreateForm<invoicing::TF_Nota_Avulsa>();
  // The global only points at the form; form_ keeps the ownership.
  invoicing::F_Nota_Avulsa = form_.get();
}

NotaAvulsaFixture::~NotaAvulsaFixture() {
  // Reset by hand so that the form is destroyed while both clocks are still fixed; left to member
  // destruction it would go after this body had released them.
  form_.reset();
  sql::SetServerClock(std::nullopt);
  SetClock(std::nullopt);
}

// Zero and empty mean NULL for some columns only: {.nota = 7} stores a null situacao and
// id_nota_fiscal, but nota_manual is written as 0. The one number serves as both key and note
// number, so it must differ between notes of a test.
void NotaAvulsaFixture::Nota(const NotaAvulsaTeste& n) {
  auto texto = [](const std::string& value) { return value.empty() ? std::string("NULL") : "'" + value + "'"; };
  auto numero = [](int value) { return value == 0 ? std::string("NULL") : std::to_string(value); };
  const std::string chave = std::to_string(n.nota);
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, "
          "origem, situacao, data_emissao, data_saida, total_produtos, especie, serie, codigo_cliente, codigo_indice, "
          "id_nota_fiscal, nota_manual, sequencial_categoria_pedido, valor_total) VALUES (" +
          chave + ", " + chave + ", " + std::to_string(n.empresa) + ", 'M', " + texto(n.situacao) +
          ", TRUNC(SYSDATE) - " + std::to_string(n.diasAtras) + ", TRUNC(SYSDATE) - " + std::to_string(n.diasAtras) +
          ", 0, " + texto(n.especie) + ", '1', 10, 1, " +
          numero(n.idNotaFiscal) + ", " + std::to_string(n.notaManual) + ", " + numero(n.categoria) + ", 1234.5)");
}

void NotaAvulsaFixture::Execute(const std::string& sql) { db_.Execute(sql); }

Variant NotaAvulsaFixture::Scalar(const std::string& sql) { return db_.Scalar(sql); }

void NotaAvulsaFixture::Mostra() { form_->Show(); }

void NotaAvulsaFixture::Localiza() { form_->B_Localiza->Click(); }

std::vector<int> NotaAvulsaFixture::Notas() {
  std::vector<int> notas;
  // A list whose query is not open counts as empty, and the grid is not read.
  data::Query& lista = form_->Q_Nota_Saida;
  if (!lista.Active()) return notas;
  for (int linha = 0; linha < form_->DBGrid1->RowCount(); ++linha)
    notas.push_back(std::stoi(form_->DBGrid1->CellText(linha, 3)));
  return notas;
}

void NotaAvulsaFixture::Seleciona(int nota) {
  const std::vector<int> notas = Notas();
  for (size_t linha = 0; linha < notas.size(); ++linha)
    if (notas[linha] == nota) return form_->DBGrid1->ClickCell(static_cast<int>(linha), 0);
  // This failure does not stop the test: the caller goes on with whatever row was current before.
  ADD_FAILURE() << "note " << nota << " is not listed";
}

TColor NotaAvulsaFixture::CorDaLinha(int nota) {
  const std::vector<int> notas = Notas();
  // Reads column 1 because Seleciona clicks in column 0, and the selected cell may be painted
  // differently.
  for (size_t linha = 0; linha < notas.size(); ++linha)
    if (notas[linha] == nota) return form_->DBGrid1->CellStyle(static_cast<int>(linha), 1).Font.Color;
  ADD_FAILURE() << "note " << nota << " is not listed";
  return clNone;
}

void NotaAvulsaFixture::NaNovaNota(const std::function<void(invoicing::TF_Nota_Avulsa_Detalhe&)>& acao) {
  // Registered before the click, since the click shows the window modally and acao has to run
  // inside it.
  driver_.OnShowModal<invoicing::TF_Nota_Avulsa_Detalhe>([&](invoicing::TF_Nota_Avulsa_Detalhe& d) { acao(d); });
  form_->B_Novo->Click();
}

void NotaAvulsaFixture::NaNota(int nota, const std::function<void(invoicing::TF_Nota_Avulsa_Detalhe&)>& acao) {
  Seleciona(nota);
  driver_.OnShowModal<invoicing::TF_Nota_Avulsa_Detalhe>([&](invoicing::TF_Nota_Avulsa_Detalhe& d) { acao(d); });
  form_->B_Altera->Click();
}

void NotaAvulsaFixture::Abandona(invoicing::TF_Nota_Avulsa_Detalhe& d) {
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  d.B_Sair->Click();
}

}  // namespace korva::test
