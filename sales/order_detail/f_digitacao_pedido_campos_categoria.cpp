// Header fields of the order detail that only some clients and categories use: the commercial
// section (which brings its price table), the origin port of an export order, the remittance
// client of a category that issues a remittance note, the return note of a category that invoices
// products missing from a return, and the reserved note number's panel.
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

Variant Pesquisa(const std::string& sql, int resultado, int coluna, int operador,
                 const WrappedSearchDialog::ValoresPesquisa& valores) {
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  return F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch, "", valores);
}

// F3 clicks the field's search button (only while it is enabled, unless `sempre`).
TKeyEvent TeclaPesquisa(TSpeedButton* botao, bool sempre = false) {
  return [botao, sempre](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && (sempre || botao->Enabled)) botao->Click();
  };
}

bool Editando(const data::Query& q) { return q.State() == data::dsEdit || q.State() == data::dsInsert; }

}  // namespace

void TF_DigitacaoPedidoDetalhe::ConstroiCamposCategoria() {
  b_secao = Add<TSpeedButton>("b_secao", Panel_Secao);
  b_secao->OnClick = [this](TObject* s) { b_secaoClick(s); };
  DBText30 = Add<TDBText>("DBText30", Panel_Secao);
  DBText30->SetDataSource(&DS_MainTable);
  DBText30->SetDataField("DESCRICAO_SECAO_COMERCIAL");
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  DBEdit9->OnKeyDown = TeclaPesquisa(b_secao);

  Add<TLabel>("lblPortoOrigem", Tab_Exp)->Caption = "Porto Origem";
  DBEdit14 = Add<TDBEdit>("DBEdit14", Tab_Exp);
  DBEdit14->SetDataSource(&DS_MainTable);
  DBEdit14->SetDataField("SEQUENCIAL_PORTO");
  b_porto = Add<TSpeedButton>("b_porto", Tab_Exp);
  b_porto->OnClick = [this](TObject* s) { b_portoClick(s); };
  DBText7 = Add<TDBText>("DBText7", Tab_Exp);
  DBText7->SetDataSource(&DS_MainTable);
  DBText7->SetDataField("DESCRICAO_PORTO");
  DBEdit14->OnExit = [this](TObject* s) { DBEdit14Exit(s); };
  DBEdit14->OnKeyDown = TeclaPesquisa(b_porto);

  Add<TLabel>("lblClienteNotaRemessa", Tab_Remessa)->Caption = "Cliente Nota Remessa";
  DBEdit15 = Add<TDBEdit>("DBEdit15", Tab_Remessa);
  DBEdit15->SetDataSource(&DS_MainTable);
  DBEdit15->SetDataField("CODIGO_CLIENTE_REMESSA");
  SpeedButton4 = Add<TSpeedButton>("SpeedButton4", Tab_Remessa);
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  DBText8 = Add<TDBText>("DBText8", Tab_Remessa);
  DBText8->SetDataSource(&DS_MainTable);
  DBText8->SetDataField("RAZAO_CLIENTE_REMESSA");
  tabRemessaContaOrdemPanelSituacaoSEFAZ = Add<TPanel>("tabRemessaContaOrdemPanelSituacaoSEFAZ", Tab_Remessa);
  tabRemessaContaOrdemPanelSituacaoSEFAZ->Caption = "Situação SEFAZ";
  tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible = false;
  DBEdit15->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
  DBEdit15->OnKeyDown = TeclaPesquisa(SpeedButton4, true);

  Add<TLabel>("lblNotaDevolucao", pnlNotaDevolucao)->Caption = "Chave Nota Devolução";
  b_nota_dev = Add<TSpeedButton>("b_nota_dev", pnlNotaDevolucao);
  b_nota_dev->OnClick = [this](TObject* s) { b_nota_devClick(s); };
  DBtDev = Add<TDBText>("DBtDev", pnlNotaDevolucao);
  DBtDev->SetDataSource(&DS_MainTable);
  DBtDev->SetDataField("DESC_ENTRADA_DEV");
  DBNotaDevolucao->OnExit = [this](TObject* s) { DBNotaDevolucaoExit(s); };
  DBNotaDevolucao->OnKeyDown = TeclaPesquisa(b_nota_dev);

  Q_Cliente.AfterOpen = [this](data::DataSet& d) { Q_ClienteAfterOpen(d); };
}

void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen(data::DataSet& /*DataSet*/) {
  const bool temCliente = !Q_Cliente.IsEmpty();
  if (Editando(*MainTable)) {
    const bool temSecao = temCliente && Q_Cliente.FieldByName("TEM_SECAO").AsInteger() > 0;
    Panel_Secao->Visible = temSecao;
    if (MainTable->State() == data::dsInsert) {
      Habilita(DBEdit5, !temSecao);
      B_TabelaPreco->Enabled = !temSecao;
    }
  }
  vExigeInfPedidoCompraXML = temCliente ? Q_Cliente.FieldByName("EXIGE_INF_PEDIDO_COMPRA_XML").AsInteger() : 0;
}

void TF_DigitacaoPedidoDetalhe::b_secaoClick(TObject* /*Sender*/) {
  sales::TentaFocar(DBEdit9);
  const Variant secao = Pesquisa(
      "SELECT S.DESCRICAO \"Descrição\", S.ID_SECAO_COMERCIAL \"Código\"\n"
      "  FROM korva_ven.secao_comercial S, korva_ven.secao_comercial_cliente SC\n"
      " WHERE SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL AND SC.CODIGO_CLIENTE = :CODIGO_CLIENTE",
      2, 1, 3, {{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").AsVariant()}});
  if (secao.IsNull()) return;
  Campo("ID_SECAO_COMERCIAL").SetValue(secao);
  DBEdit9Exit(DBEdit9);
}

void TF_DigitacaoPedidoDetalhe::DBEdit9Exit(TObject* /*Sender*/) {
  if (Campo("ID_SECAO_COMERCIAL").IsNull() || !RegistroAlterado(MainTable)) return;
  auto secao = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA\n"
      "  FROM korva_ven.secao_comercial S, korva_ven.secao_comercial_cliente SC, korva_ven.tabela_preco T\n"
      " WHERE SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL\n"
      "   AND T.SEQUENCIAL_TABELA_PRECO = SC.SEQUENCIAL_TABELA_PRECO\n"
      "   AND SC.CODIGO_CLIENTE = :CODIGO_CLIENTE AND S.ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL",
      {{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").AsVariant()},
       {"ID_SECAO_COMERCIAL", Campo("ID_SECAO_COMERCIAL").AsVariant()}});
  if (secao->IsEmpty()) return;
  Campo("DESCRICAO_SECAO_COMERCIAL").SetValue(secao->FieldByName("DESCRICAO").Value());
  Campo("NUMERO_TABELA").SetValue(secao->FieldByName("NUMERO_TABELA").Value());
  Campo("DESCRICAO_TABELA_PRECO").SetValue(secao->FieldByName("DESCRICAO_TABELA").Value());
  Secao_OK = true;
  TabelaPreco_OK = true;
}

void TF_DigitacaoPedidoDetalhe::b_portoClick(TObject* /*Sender*/) {
  sales::TentaFocar(DBEdit14);
  const Variant porto = Pesquisa(
      "SELECT SEQUENCIAL_PORTO \"Código\", DESCRICAO \"Descrição\", UF \"UF\"\n"
      "  FROM korva_ven.porto ORDER BY DESCRICAO",
      1, 2, 1, {});
  if (porto.IsNull()) return;
  Campo("SEQUENCIAL_PORTO").SetValue(porto);
  DBEdit14Exit(DBEdit14);
}

void TF_DigitacaoPedidoDetalhe::DBEdit14Exit(TObject* /*Sender*/) {
  if (DBEdit14->DisplayText().empty()) return;
  const Variant descricao =
      BuscaValor("korva_ven.PORTO", "DESCRICAO", "SEQUENCIAL_PORTO", "", Campo("SEQUENCIAL_PORTO").AsVariant());
  Campo("DESCRICAO_PORTO").SetValue(descricao.IsNull() ? Variant(std::string()) : descricao);
}

void TF_DigitacaoPedidoDetalhe::ConfiguraAbasCategoria() {
  Q_Categoria.Close();
  Q_Categoria.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant());
  Q_Categoria.Open();
  const bool editavel = Editando(*MainTable);
  auto limpa = [&](const char* campo) {
    if (editavel) Campo(campo).Clear();
  };
  if (Q_Categoria.IsEmpty()) {
    Tab_Exp->TabVisible = false;
    limpa("SEQUENCIAL_PORTO");
    return;
  }
  const bool exportacao = Q_Categoria.FieldByName("SUB_OPERACAO").AsString() == "EXP" || vUf_Cliente == "EX";
  Tab_Exp->TabVisible = exportacao;
  if (!exportacao) limpa("SEQUENCIAL_PORTO");

  if (Q_Categoria.FieldByName("GERAR_NOTA_REMESSA").AsInteger() != 1) {
    Tab_Remessa->TabVisible = false;
    tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible = false;
    limpa("CODIGO_CLIENTE_REMESSA");
    data::Query& obs = Lista.cabecalho.Q_Observacoes;
    if (obs.Active() && !Trim(obs.FieldByName("OBSERVACAO_NOTA_REMESSA").AsString()).empty()) {
      if (obs.State() == data::dsBrowse) obs.Edit();
      obs.FieldByName("OBSERVACAO_NOTA_REMESSA").Clear();
    }
  } else {
    Tab_Remessa->TabVisible = true;
    AtualizaPainelSefazRemessa();
  }
}

void TF_DigitacaoPedidoDetalhe::AtualizaPainelSefazRemessa() {
  tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible =
      !Campo("CODIGO_CLIENTE_REMESSA").IsNull() &&
      sales::ExisteRegistro("SELECT /*PRG# 270*/ 1 FROM korva_fin.historico_bloqueio_cliente\n"
                            " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND TIPO_MOTIVO = 7",
                            {{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE_REMESSA").AsVariant()}});
}

void TF_DigitacaoPedidoDetalhe::SpeedButton4Click(TObject* /*Sender*/) {
  sales::TentaFocar(DBEdit15);
  std::string sql =
      "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\",\n"
      "       E.CPF_CNPJ \"CNPJ\"\n"
      "  FROM korva_ven.v_entidade E, korva_fin.cliente C, korva_fin.cliente_representante CR\n"
      " WHERE C.ID_ENTIDADE = E.ID_ENTIDADE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n";
  WrappedSearchDialog::ValoresPesquisa valores;
  if (!Campo("CODIGO_REPRESENTANTE").IsNull()) {
    sql += "   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
           "   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n";
    valores.push_back({"CODIGO_REPRESENTANTE", Variant(static_cast<double>(StrToIntDef(
                                                   Campo("CODIGO_REPRESENTANTE").AsString(), 0)))});
  }
  sql += " ORDER BY E.FANTASIA ";
  const Variant cliente = Pesquisa(sql, 1, 2, 3, valores);
  if (cliente.IsNull()) return;
  Campo("CODIGO_CLIENTE_REMESSA").SetValue(cliente);
  DBEdit15Exit(DBEdit15);
}

void TF_DigitacaoPedidoDetalhe::DBEdit15Exit(TObject* /*Sender*/) {
  if (Campo("CODIGO_CLIENTE_REMESSA").IsNull()) {
    tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible = false;
    return;
  }
  auto cliente = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ C.RAZAO_SOCIAL NOME\n"
      "  FROM korva_fin.cliente C, korva_fin.cliente_representante CR\n"
      " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE_REMESSA\n"
      "   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
      "   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL",
      {{"CODIGO_CLIENTE_REMESSA", Campo("CODIGO_CLIENTE_REMESSA").AsVariant()},
       {"CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").AsVariant()}});
  if (cliente->IsEmpty()) {
    MessageDlg("Cliente não Encontrado", mtError, TMsgDlgButtons{mbOK});
    Campo("RAZAO_CLIENTE_REMESSA").Clear();
    Campo("CODIGO_CLIENTE_REMESSA").Clear();
    tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible = false;
    return;
  }
  Campo("RAZAO_CLIENTE_REMESSA").SetValue(cliente->FieldByName("NOME").Value());
  AtualizaPainelSefazRemessa();
}

namespace {

const char* const kSqlNotaDevolucao =
    "SELECT T.SEQUENCIAL_NOTA_ENTRADA \"Chave\", T.ESPECIE \"Espécie\", T.SERIE \"Série\",\n"
    "       T.NOTA_ENTRADA \"Documento\", T.DATA_EMISSAO \"Data Emissão\", T.DATA_ENTRADA \"Data Entrada\",\n"
    "       C.CODIGO_CLIENTE \"Código Cliente\", C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\"\n"
    "  FROM korva_mat.nota_entrada T, korva_mat.categoria_nota_entrada CT, korva_fin.cliente C\n"
    " WHERE CT.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "   AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "   AND NVL(T.SITUACAO, ' ') NOT IN ('F', 'C')\n"
    "   AND CT.SOLICITAR_BOLETIM_OCORRENCIA = 1\n"
    "   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY t.data_entrada DESC ";

}  // namespace

void TF_DigitacaoPedidoDetalhe::b_nota_devClick(TObject* /*Sender*/) {
  sales::TentaFocar(DBNotaDevolucao);
  const Variant nota = Pesquisa(kSqlNotaDevolucao, 1, 4, 3, {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").AsVariant()}});
  if (nota.IsNull()) return;
  Campo("NOTA_DEVOLUCAO").SetValue(nota);
  DBNotaDevolucaoExit(DBNotaDevolucao);
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit(TObject* /*Sender*/) {
  if (Campo("NOTA_DEVOLUCAO").AsFloat() == 0 || !Editando(*MainTable)) return;
  auto nota = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ T.NOTA_ENTRADA, T.SERIE\n"
      "  FROM korva_mat.nota_entrada T, korva_mat.categoria_nota_entrada CT\n"
      " WHERE CT.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "   AND NVL(T.SITUACAO, ' ') NOT IN ('F', 'C')\n"
      "   AND CT.SOLICITAR_BOLETIM_OCORRENCIA = 1\n"
      "   AND T.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO",
      {{"NOTA_DEVOLUCAO", Campo("NOTA_DEVOLUCAO").AsVariant()}});
  if (nota->IsEmpty()) {
    NotaDevolucao_Ok = false;
    sales::Recusa(
        "Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por favor "
        "Verifique!",
        mtError);
  }
  Campo("DESC_ENTRADA_DEV").SetAsString("Nota: " + nota->FieldByName("NOTA_ENTRADA").AsString() +
                                        " Série: " + nota->FieldByName("SERIE").AsString());
  Campo("NRO_NOTA_DEV").SetValue(nota->FieldByName("NOTA_ENTRADA").Value());
  NotaDevolucao_Ok = true;
  VerificaCabecalhoCompleto();
}

void TF_DigitacaoPedidoDetalhe::ExibeNumeroReservado() {
  const Variant pais = ValorConfig("codigo_pais_empresa");
  if (pais.IsNullOrEmpty() || pais.AsDouble() != 5860) return;
  pnlNumeroReservado->Visible =
      sales::ExisteRegistro("SELECT /*PRG# 270*/ 1 FROM korva_ven.categoria_pedido\n"
                            " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n"
                            "   AND NVL(UTILIZA_NUMERACAO_NF_RESERVADA, 0) = 1",
                            {{"SEQUENCIAL_CATEGORIA_PEDIDO", Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant()}});
}

}  // namespace korva
