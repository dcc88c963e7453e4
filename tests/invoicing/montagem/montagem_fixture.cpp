/*
 * Fills the database with the rows a load list needs, drives the load-list tab through its grids
 * and reads the outcome back. The constructor lays down the parameters, customers, product and
 * freight modalities that the orders refer to. Tests insert their orders before opening the tab,
 * which lists what it finds then. The grid readers show what is in memory or on screen, while the
 * column reader goes to the order table itself, so a test can tell an unsaved change from a
 * written one.
 */
#include "montagem_fixture.h"

#include "platform/base/format.h"

namespace korva::test {

MontagemFixture::MontagemFixture() {
  // An UPDATE, so the parameter row of company 1 must already exist. Tests that need other
  // settings change them after this constructor has run.
  Execute("UPDATE korva_ven.parametros SET expedicao_manual_simplificada = 1, utiliza_ordem_entrega = 0, "
          "tipo_nome_cliente = 'R', versao_xml_nfe = '4.00' WHERE codigo_empresa = 1");
  // The category's customers are not checked at SEFAZ when a load list is released.
  Execute("UPDATE korva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0");
  // Each customer takes one number for both its entity and its customer row, but the names differ
  // ("Cliente 50" and "Cliente 50 Ltda"), which shows where a displayed name comes from.
  for (int cliente : {50, 51}) {
    const std::string c = std::to_string(cliente);
    Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa, cidade, bairro) VALUES (" + c +
            ", 'Cliente " + c + "', 1, 'Birigui', 'Centro')");
    Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, endereco, numero, "
            "cidade, uf) VALUES (" + c + ", " + c + ", 'Cliente " + c + " Ltda', 'Fantasia " + c +
            "', 'Rua A', '10', 'Birigui', 'SP')");
  }
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, "
          "codigo_unidade_medida) VALUES (1, 'P1', 'PICANHA', 2, 'KG')");
  for (int codigo : {0, 1, 2, 3, 4, 5, 9})
    Execute("INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao) VALUES (" + std::to_string(codigo) +
            ", 'Modalidade " + std::to_string(codigo) + "')");
}

// Writes the order with a single item that reuses the order's number as its key. The order itself
// is always marked as shipped; itensExpedidos changes only the item.
void MontagemFixture::Pedido(const PedidoTeste& p) {
  const std::string pedido = std::to_string(p.pedido);
  // A romaneio of 0 is written as NULL, while ordem is written as it is. An order on no load list
  // therefore reads back as "-|0".
  Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, expedido, "
          "codigo_cliente, codigo_modalidade_frete, sequencial_categoria_pedido, data_emissao, sequencial_romaneio, "
          "ordem_carregamento, reentrega) VALUES (" + pedido + ", 1, " + pedido + ", 'A', 1, " +
          std::to_string(p.cliente) + ", " + std::to_string(p.modalidade) + ", 1, SYSDATE - 1, " +
          (p.romaneio == 0 ? std::string("NULL") : std::to_string(p.romaneio)) + ", " + std::to_string(p.ordem) + ", 0)");
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
          "quantidade_faturar, valor_unitario, tipo_unidade_medida, modo_embarque, expedido) VALUES (" + pedido + ", " +
          pedido + ", 1, 10, 10, 5, 'KG', 'B', " + (p.itensExpedidos ? "1" : "0") + ")");
}

void MontagemFixture::AbreAbaRomaneio() {
  Mostra();
  form_->pgcPrincipal->SelectPage(form_->tbsRomaneio);
}

std::vector<int> MontagemFixture::Candidatos() {
  std::vector<int> pedidos;
  TGridView* grade = form_->viewPedidosExpedidos;
  for (int record : grade->DisplayOrder()) pedidos.push_back(grade->RecordValue(record, "SEQUENCIAL_PEDIDO").AsInteger());
  return pedidos;
}

// Pairs come in display order and carry the stored position, so one comparison checks both the
// sorting and the numbering.
std::vector<std::pair<int, int>> MontagemFixture::PedidosDoRomaneio() {
  std::vector<std::pair<int, int>> pedidos;
  TGridView* grade = form_->viewRomaneio;
  for (int record : grade->DisplayOrder())
    pedidos.emplace_back(grade->RecordValue(record, "SEQUENCIAL_PEDIDO").AsInteger(),
                         grade->RecordValue(record, "ORDEM_CARREGAMENTO").AsInteger());
  return pedidos;
}

namespace {

// The sequence of the numbers has no effect on the outcome, since each one is searched for in all
// rows. A number given twice is clicked twice, and one not in the grid is passed over.
void MarcaPedidos(TGridView* grade, std::initializer_list<int> pedidos) {
  TGridColumn* selecao = grade->ColumnByFieldName("SELECIONA");
  for (int pedido : pedidos)
    for (int linha = 0; linha < grade->RowCount(); ++linha)
      if (grade->RecordValue(grade->RowRecordIndex(linha), "SEQUENCIAL_PEDIDO").AsInteger() == pedido)
        grade->ClickCheck(linha, selecao);
}

}  // namespace

void MontagemFixture::MarcaCandidatos(std::initializer_list<int> pedidos) { MarcaPedidos(form_->viewPedidosExpedidos, pedidos); }
void MontagemFixture::MarcaNoRomaneio(std::initializer_list<int> pedidos) { MarcaPedidos(form_->viewRomaneio, pedidos); }

// The key is text because the combo holds "Novo" beside the numbers.
void MontagemFixture::EscolheRomaneio(const std::string& romaneio) { form_->ComboRomaneio->SelectKey(Variant(romaneio)); }

std::string MontagemFixture::PedidoNoBanco(int pedido, const std::string& colunas) {
  std::string sql = "SELECT ";
  std::string expressao;
  size_t inicio = 0;
  // "a, b" becomes "NVL(TO_CHAR(a), '-') || '|' || NVL(TO_CHAR(b), '-')".
  while (inicio <= colunas.size()) {
    // Splits at every comma, so only plain column names work: a function call with two arguments
    // would be cut in half. The space after a comma stays in the name and does no harm in SQL.
    size_t fim = colunas.find(',', inicio);
    if (fim == std::string::npos) fim = colunas.size();
    const std::string coluna = colunas.substr(inicio, fim - inicio);
    // NVL turns a null into "-"; without it a null column would leave nothing between the bars.
    expressao += (expressao.empty() ? "" : " || '|' || ") + std::string("NVL(TO_CHAR(") + coluna + "), '-')";
    inicio = fim + 1;
  }
  return Scalar(sql + expressao + " FROM korva_ven.pedido WHERE sequencial_pedido = " + std::to_string(pedido)).AsString();
}

}  // namespace korva::test
