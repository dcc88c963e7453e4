/*
 * Seeds the database, fixes the clocks and creates the invoicing form in the constructor, so a
 * test starts from known rows. The helpers then insert load lists, orders and notes with plain
 * SQL, and drive the form through its own check boxes and grid. Rows a test needs in the list must
 * be inserted before the form reads it, that is, before it is shown or a state box is clicked.
 */
#include "faturamento_fixture.h"

#include "platform/base/datetime.h"
#include "platform/sql/functions/server_clock.h"

namespace korva::test {

FaturamentoFixture::FaturamentoFixture() {
  const TDateTime agora = EncodeDateTime(2026, 3, 18, 10, 0, 0);
  sql::SetServerClock(agora);
  SetClock(agora);
  Execute("INSERT INTO korva.config_korva (ativa_log_auditoria, forma_faturamento) VALUES (1, 'N')");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc) "
          "VALUES (1, 'Korva Carnes', 'FRIG', '11.111.111/0001-11')");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc) "
          "VALUES (2, 'Korva Atacado', 'ATAC', '22.222.222/0001-22')");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (3, 'Outra', 'ATAC')");
  Execute("INSERT INTO korva.empresas_permitidas VALUES (1)");
  Execute("INSERT INTO korva.empresas_permitidas VALUES (2)");
  // Code 0 gets a parameter row too, although no company has that code; company 3 gets none.
  for (int empresa : {0, 1, 2})
    Execute("INSERT INTO korva_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao, peso_maximo_balancao, "
            "peso_minimo_balancao) VALUES (" + std::to_string(empresa) + ", 0, 50, 50)");
  Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Venda')");
  form_ = CreateForm<invoicing::TF_Faturamento>();
  // The global only borrows the form; form_ keeps ownership.
  invoicing::F_Faturamento = form_.get();
}

FaturamentoFixture::~FaturamentoFixture() {
  // The form goes first, while the clocks are still fixed and the database member is still alive.
  form_.reset();
  sql::SetServerClock(std::nullopt);
  SetClock(std::nullopt);
}

void FaturamentoFixture::Romaneio(const RomaneioTeste& r, const std::string& situacoesPedidos) {
  auto texto = [](const std::string& value) { return value.empty() ? std::string("NULL") : "'" + value + "'"; };
  // Dates count back from the fixed clock: diasAtras = 2 gives 16/03/2026 10:00. A mestre of 0 is
  // stored as NULL.
  Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, placa_veiculo, uf_placa, "
          "numero_lacre, sequencial_romaneio_mestre) VALUES (" +
          std::to_string(r.romaneio) + ", " + std::to_string(r.empresa) + ", SYSDATE - " + std::to_string(r.diasAtras) +
          ", " + texto(r.placa) + ", " + texto(r.uf) + ", " + texto(r.lacre) + ", " +
          (r.mestre == 0 ? std::string("NULL") : std::to_string(r.mestre)) + ")");
  // One order per character: in a new fixture "AF" creates order 100 in A and 101 in F, and the
  // next call starts at 102. An empty string leaves the load list without orders.
  for (char situacao : situacoesPedidos) {
    const std::string pedido = std::to_string(proximoPedido_++);
    Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio, reentrega, "
            "sequencial_categoria_pedido) VALUES (" + pedido + ", " + std::to_string(r.empresa) + ", '" +
            std::string(1, situacao) + "', " + std::to_string(r.romaneio) + ", 0, 1)");
    // The item reuses the order number as its own key, which stays unique because each order gets
    // one item.
    Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade_faturar) VALUES (" +
            pedido + ", " + pedido + ", 10)");
  }
}

// The note is written for company 1 whatever the order's company.
void FaturamentoFixture::Nota(int nota, int pedido, const std::string& situacao) {
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, situacao, origem, "
          "data_saida) VALUES (" + std::to_string(nota) + ", 1, " + std::to_string(pedido) + ", '" + situacao +
          "', 'A', SYSDATE)");
}

void FaturamentoFixture::Execute(const std::string& sql) { db_.Execute(sql); }

Variant FaturamentoFixture::Scalar(const std::string& sql) { return db_.Scalar(sql); }

void FaturamentoFixture::Mostra() { form_->Show(); }

void FaturamentoFixture::TodosEstados() {
  for (TCheckBox* box : {form_->cbPendentes, form_->cbAptosFaturar, form_->cbFaturados, form_->cbAutorizados})
    if (!box->Checked()) box->Click();
}

std::map<int, std::string> FaturamentoFixture::Estados() {
  std::map<int, std::string> estados;
  data::Query& lista = form_->Q_Romaneio;
  // A closed query gives an empty map, just as an empty list does.
  if (!lista.Active()) return estados;
  for (lista.First(); !lista.Eof(); lista.Next())
    estados[lista.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger()] = lista.FieldByName("TIPO_ROMANEIO").AsString();
  return estados;
}

void FaturamentoFixture::Marca(std::initializer_list<int> romaneios) {
  TGridView* grade = form_->cxGrid1DBTableView1;
  // A click toggles the mark, so rows already at 1 are skipped. A load list that is not in the
  // grid is passed over without an error.
  for (int romaneio : romaneios)
    for (int linha = 0; linha < grade->RowCount(); ++linha)
      if (grade->RecordValue(grade->RowRecordIndex(linha), "SEQUENCIAL_ROMANEIO").AsInteger() == romaneio &&
          grade->RecordValue(grade->RowRecordIndex(linha), "SELECAO_EDOC").AsInteger() != 1)
        grade->ClickCheck(linha, form_->cxRomaneio);
}

}  // namespace korva::test
