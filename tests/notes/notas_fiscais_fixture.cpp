/*
 * Builds the world in which the issued-notes list is tested: seeded tables, two fixed clocks and a
 * form ready to be shown. The constructor inserts the companies, client, supplier and lookup rows
 * whose fixed codes the row helpers then refer to, so changing a code here means changing it
 * there. Nota, NFe and Devolucao write straight to the tables, and the list sees such rows only
 * when it is next queried. Marca and TodasSituacoes set the filter boxes and run that search.
 * Notas and VaiPara then read the result and move through it.
 */
#include "notas_fiscais_fixture.h"

#include "platform/base/datetime.h"
#include "platform/sql/functions/server_clock.h"

namespace korva::test {

NotasFiscaisFixture::NotasFiscaisFixture() {
  const TDateTime agora = EncodeDateTime(2026, 3, 18, 10, 0, 0);
  // Both clocks get the same instant, so no test starts with a difference between server and
  // computer; one that needs it sets its own.
  sql::SetServerClock(agora);
  SetClock(agora);
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf, cidade) "
          "VALUES (1, 'Korva Carnes', 'FRIG', 'SC', 'Chapecó')");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf, cidade) "
          "VALUES (2, 'Korva Atacado', 'ATAC', 'PR', 'Curitiba')");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (3, 'Outra', 'ATAC')");
  // Companies 1 and 2 are permitted and 3 is left out, which gives tests a company outside the
  // permitted set. Company 1 is then made the current one.
  Execute("INSERT INTO korva.empresas_permitidas VALUES (1)");
  Execute("INSERT INTO korva.empresas_permitidas VALUES (2)");
  Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, cidade, endereco, suframa) "
          "VALUES (10, 'Cliente Dez', '10.000.000/0001-10', 'SC', 'Xaxim', 'Rua A', 'S1')");
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, cidade, endereco) "
          "VALUES (20, 'Fornecedor Vinte', '20.000.000/0001-20', 'RS', 'Erechim', 'Rua B')");
  Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')");
  Execute("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, valida_cfop) VALUES (1, '55', 1)");
  Execute("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, valida_cfop) VALUES (2, '01', 0)");
  // Category 1, used by every Nota, points to model 2 (code 01), while NFe writes model 1 (code
  // 55), so a note and its NF-e carry different models.
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_modelo_documento_efd, "
          "operacao) VALUES (1, 'Venda', 2, 'S')");
  // Created last, so that the seeded rows and the current company exist before any of the form's
  // code runs.
  form_ = CreateForm<notes::TF_NotasFiscais>();
  notes::F_NotasFiscais = form_.get();
}

NotasFiscaisFixture::~NotasFiscaisFixture() {
  // The form goes first, while the clocks it may read are still fixed.
  form_.reset();
  sql::SetServerClock(std::nullopt);
  SetClock(std::nullopt);
}

// One number serves as both key and note number, so each note in a test needs its own. An nfe of 0
// is stored as NULL, meaning no NF-e, and diasAtras counts back from today: 3 issues the note
// three days ago.
void NotasFiscaisFixture::Nota(const NotaTeste& n) {
  const std::string chave = std::to_string(n.nota);
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, "
          "situacao, data_emissao, data_saida, codigo_cliente, origem, especie, serie, codigo_indice, "
          "sequencial_categoria_pedido, id_nota_fiscal, valor_total) VALUES (" +
          chave + ", " + chave + ", " + std::to_string(n.empresa) + ", " +
          (n.situacao ? "'" + *n.situacao + "'" : std::string("NULL")) + ", TRUNC(SYSDATE) - " +
          std::to_string(n.diasAtras) + ", TRUNC(SYSDATE), " + std::to_string(n.cliente) + ", '" + n.origem +
          "', 'NF', '1', 1, 1, " + (n.nfe ? std::to_string(n.nfe) : std::string("NULL")) + ", " +
          std::to_string(n.valor) + ")");
}

void NotasFiscaisFixture::NFe(int id, const std::string& situacao, int emitente) {
  Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, "
          "id_modelo_documento_efd, usuario_criacao, data_criacao, forma_emissao) VALUES (" +
          std::to_string(id) + ", 1, '" + situacao + "', " + std::to_string(emitente) +
          ", 1, 'ANA', TO_DATE('17/03/2026 08:05', 'DD/MM/YYYY HH24:MI'), NULL)");
}

void NotasFiscaisFixture::Devolucao(int nota, int itens) {
  const std::string chave = std::to_string(nota);
  Execute("INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida, codigo_fornecedor) "
          "VALUES (" + chave + ", " + chave + ", 20)");
  // With no items the return note exists without an entry, a case distinct from an entry that has
  // items.
  if (itens == 0) return;
  Execute("INSERT INTO korva_mat.entrada_nota_devolucao (sequencial_entrada_devolucao, sequencial_nota_devolucao, "
          "data_entrada) VALUES (" + chave + ", " + chave + ", TRUNC(SYSDATE))");
  // Item keys are nota × 100 + item: two items of note 7 get 701 and 702. Keys of different notes
  // stay apart up to 100 items each.
  for (int item = 1; item <= itens; ++item)
    Execute("INSERT INTO korva_mat.item_nota_devolucao (sequencial_item_devolucao, sequencial_entrada_devolucao) "
            "VALUES (" + std::to_string(nota * 100 + item) + ", " + chave + ")");
}

void NotasFiscaisFixture::Marca(TCheckBox* box) {
  // Click toggles, so a box that was already ticked ends up cleared.
  box->Click();
  Localiza();
}

void NotasFiscaisFixture::TodasSituacoes() {
  // Only unticked boxes are clicked, so the result is the same whatever was ticked before.
  for (TCheckBox* box : {form_->CkbEmEmissao, form_->CkbEmitidas, form_->CkbCanceladas, form_->CkbDenegadas})
    if (!box->Checked()) box->Click();
  Localiza();
}

std::vector<int> NotasFiscaisFixture::Notas() {
  std::vector<int> notas;
  data::Query& lista = form_->MainTable;
  if (!lista.Active()) return notas;
  // Records count from 1, whereas the grid rows in VaiPara count from 0. The scope must live until
  // the field is read, as it is what points the dataset at the record.
  for (int linha = 1; linha <= lista.RecordCount(); ++linha) {
    auto scope = lista.ShowRecord(linha);
    notas.push_back(lista.FieldByName("NOTA_SAIDA").AsInteger());
  }
  return notas;
}

void NotasFiscaisFixture::VaiPara(int nota) {
  for (int linha = 0; linha < form_->DBGrid1->RowCount(); ++linha)
    if (Notas()[static_cast<size_t>(linha)] == nota) {
      // Clicking a cell moves the current record as a user would, so the list's reactions to a
      // change of row run too.
      form_->DBGrid1->ClickCell(linha, 3);
      return;
    }
  // Records a failure without stopping the test, which goes on with whatever note was current.
  ADD_FAILURE() << "note " << nota << " is not listed";
}

}  // namespace korva::test
