#include "edoc/dialogs/f_edoc_cancelamento.h"

#include "platform/ui/standard_controls.h"

#include <memory>

#include "edoc/manager/edoc_form.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

TF_eDocCancelamento* F_eDocCancelamento = nullptr;

namespace {

constexpr const char* kMensagemTransferencia =
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
    "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\"";
constexpr const char* kMensagemComposicao =
    "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de "
    "produtos Expedidos manualmente!";

// The receptions that count for a note: normal, closed, with items, of that outbound note, whose
// order has a line shipped with label readers.
constexpr const char* kCondicaoRecepcao =
    "  FROM korva_ven.recepcao_produto r\n"
    " WHERE r.codigo_empresa = :codigo_empresa\n"
    "   AND r.tipo_recepcao = 'N'\n"
    "   AND r.data_encerramento IS NOT NULL\n"
    "   AND EXISTS (SELECT 1 FROM korva_ven.item_recepcao_produto i WHERE i.id_recepcao_produto = r.id_recepcao_produto)\n"
    "   AND r.sequencial_nota_saida = :sequencial_nota\n"
    "   AND EXISTS (SELECT 1\n"
    "                 FROM korva_mat.nota_saida ns, korva_ven.item_pedido ip\n"
    "                WHERE ns.sequencial_nota_saida = r.sequencial_nota_saida\n"
    "                  AND ip.sequencial_pedido = ns.sequencial_pedido\n"
    "                  AND ip.modo_embarque = 'L')\n";

// An approved order of a load list of the company: its load list's shipped flag, the shipped
// labels of the load list's other orders and of the order itself.
constexpr const char* kSqlPedidoDestino =
    "SELECT COUNT(*) quantidade,\n"
    "       NVL(MAX(r.expedido), 0) expedido,\n"
    "       NVL(MAX((SELECT COUNT(*)\n"
    "                  FROM korva_ven.pedido o, korva_ven.item_pedido io, korva_ven.item_pedido_lote lo\n"
    "                 WHERE o.sequencial_romaneio = p.sequencial_romaneio\n"
    "                   AND o.sequencial_pedido <> p.sequencial_pedido\n"
    "                   AND io.sequencial_pedido = o.sequencial_pedido\n"
    "                   AND lo.sequencial_item_pedido = io.sequencial_item_pedido)), 0) expedido_pedido,\n"
    "       NVL(MAX((SELECT COUNT(*)\n"
    "                  FROM korva_ven.item_pedido ia, korva_ven.item_pedido_lote la\n"
    "                 WHERE ia.sequencial_pedido = p.sequencial_pedido\n"
    "                   AND la.sequencial_item_pedido = ia.sequencial_item_pedido)), 0) expedido_pedido_atual\n"
    "  FROM korva_ven.pedido p, korva_ven.romaneio r\n"
    " WHERE p.sequencial_pedido = :sequencial_pedido\n"
    "   AND p.codigo_empresa = :codigo_empresa\n"
    "   AND p.situacao = 'A'\n"
    "   AND r.sequencial_romaneio = p.sequencial_romaneio";

constexpr const char* kSqlGrupoProduto =
    "SELECT COUNT(*)\n"
    "  FROM korva_ven.item_pedido ip\n"
    " WHERE ip.sequencial_pedido = :sequencial_pedido\n"
    "   AND EXISTS (SELECT 1 FROM korva_ven.grupo_produto g\n"
    "                WHERE g.sequencial_produto = ip.sequencial_produto\n"
    "                   OR g.produto_substituido = ip.sequencial_produto)";

constexpr const char* kSqlComposicao =
    "SELECT NVL(pr.romaneio_composicao, 0) romaneio_composicao,\n"
    "       NVL(korva_mat.composicao_virtual(pr.codigo_material), 0) composicao_virtual\n"
    "  FROM korva_ven.item_pedido ip, korva_ven.produto pr\n"
    " WHERE ip.sequencial_pedido = :sequencial_pedido\n"
    "   AND pr.sequencial_produto = ip.sequencial_produto";

constexpr const char* kSqlPesquisaPedido =
    "SELECT p.sequencial_pedido \"Nº Pedido Destino\", c.razao_social \"Cliente\", e.fantasia \"Nome Fantasia\",\n"
    "       p.data_emissao \"Data Emissao\"\n"
    "  FROM korva_ven.pedido p, korva_fin.cliente c, korva_ven.entidade e\n"
    " WHERE p.codigo_empresa = :codigo_empresa\n"
    "   AND p.situacao = 'A'\n"
    "   AND p.sequencial_romaneio IS NOT NULL\n"
    "   AND c.codigo_cliente = p.codigo_cliente\n"
    "   AND e.id_entidade(+) = c.id_entidade\n"
    "   AND NOT EXISTS (SELECT 1 FROM korva_ven.item_pedido ip, korva_ven.item_pedido_lote l\n"
    "                    WHERE ip.sequencial_pedido = p.sequencial_pedido\n"
    "                      AND l.sequencial_item_pedido = ip.sequencial_item_pedido)\n"
    " ORDER BY p.sequencial_pedido DESC";

// The number a box holds (0 when it is not a number).
int Numero(const std::string& texto) {
  const std::string limpo = Trim(texto);
  if (limpo.empty() || limpo.find_first_not_of("0123456789") != std::string::npos) return 0;
  try {
    return std::stoi(limpo);
  } catch (const std::exception&) {
    return 0;
  }
}

// The memo's text without the blanks and line breaks at its ends: the authority takes none there.
std::string TextoMemo(const TMemo& memo) { return Trim(memo.Text()); }

int ValorInteiro(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsInteger(); }

std::unique_ptr<data::Query> Consulta(const std::string& sql,
                                      const std::vector<std::pair<std::string, Variant>>& valores) {
  auto query = std::make_unique<data::Query>("Data_Base");
  query->SQL.SetText(sql);
  for (const auto& [nome, valor] : valores) query->ParamByName(nome).SetValue(valor);
  query->Open();
  return query;
}

}  // namespace

KORVA_REGISTER_FORM_BUILT(TF_eDocCancelamento, TF_eDoc,
                          [](TComponent&, TF_eDoc& gerenciador) { return new TF_eDocCancelamento(&gerenciador); });

TF_eDocCancelamento::TF_eDocCancelamento(TComponent* owner)
    : TF_Single_Form5(owner),
      gerenciador_(*dynamic_cast<TF_eDoc*>(owner)),
      notas_(gerenciador_.Q_NFeSelecionada) {
  F_eDocCancelamento = this;
  Caption = "Cancelamento";
  B_OK = AddToolbarButton(*this, ToolBar1, "B_OK", "&OK", "Confirma o cancelamento");
  B_OK->OnClick = [this](TObject* sender) { B_OKClick(sender); };

  Add<TLabel>("lblJustificativaCancelamento")->Caption = "Justificativa";
  MemoJustificativaCancelamento = Add<TMemo>("MemoJustificativaCancelamento");

  pnlMotivo = Add<TPanel>("pnlMotivo");
  rdbDesistenciaVenda = Add<TRadioButton>("rdbDesistenciaVenda", pnlMotivo);
  rdbDesistenciaVenda->Caption = "Desistência da Venda";
  rdbNovoFaturamento = Add<TRadioButton>("rdbNovoFaturamento", pnlMotivo);
  rdbNovoFaturamento->Caption = "Novo Faturamento";
  rdbDesistenciaVenda->SetChecked(true);
  rdbDesistenciaVenda->OnClick = [this](TObject* sender) { rdbDesistenciaVendaClick(sender); };
  rdbNovoFaturamento->OnClick = [this](TObject* sender) { rdbNovoFaturamentoClick(sender); };

  pnlRecepcaoFisica = Add<TPanel>("pnlRecepcaoFisica");
  Add<TLabel>("lblRecepcaoFisica", pnlRecepcaoFisica)->Caption = "Recepção Física";
  edtRecepcaoFisica = Add<TEdit>("edtRecepcaoFisica", pnlRecepcaoFisica);
  btnPesquisaRecepcao = Add<TSpeedButton>("btnPesquisaRecepcao", pnlRecepcaoFisica);
  edtRecepcaoFisica->OnExit = [this](TObject* sender) { edtRecepcaoFisicaExit(sender); };
  btnPesquisaRecepcao->OnClick = [this](TObject* sender) { btnPesquisaRecepcaoClick(sender); };

  pnlPedidoDestino = Add<TPanel>("pnlPedidoDestino");
  Add<TLabel>("lblPedidoDestino", pnlPedidoDestino)->Caption = "Pedido Destino";
  edtPedidoDestino = Add<TEdit>("edtPedidoDestino", pnlPedidoDestino);
  btnPesquisaPedido = Add<TSpeedButton>("btnPesquisaPedido", pnlPedidoDestino);
  btnTranferenciaExpedicao = Add<TButton>("btnTranferenciaExpedicao", pnlPedidoDestino);
  btnTranferenciaExpedicao->Caption = "Transferir Expedição";
  edtPedidoDestino->OnExit = [this](TObject* sender) { edtPedidoDestinoExit(sender); };
  btnPesquisaPedido->OnClick = [this](TObject* sender) { btnPesquisaPedidoClick(sender); };
  btnTranferenciaExpedicao->OnClick = [this](TObject* sender) { btnTranferenciaExpedicaoClick(sender); };
  // F3 opens the box's search when its button is enabled.
  edtRecepcaoFisica->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && btnPesquisaRecepcao->Enabled) btnPesquisaRecepcaoClick(btnPesquisaRecepcao);
  };
  edtPedidoDestino->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && btnPesquisaPedido->Enabled) btnPesquisaPedidoClick(btnPesquisaPedido);
  };

  ckbRealizaTransferencia = Add<TCheckBox>("ckbRealizaTransferencia");
  ckbRealizaTransferencia->Caption = "Realizou Transferência dos Produtos Expedidos";
  ckbRealizaTransferencia->ReadOnly = true;

  GroupBoxDocumentos = Add<TGroupBox>("GroupBoxDocumentos");
  GroupBoxDocumentos->Caption = " Documentos com Leitor ";
  DS_NFeSelecionada.SetDataSet(&notas_);
  cxGridDocumentosDBTV = Add<TGridView>("cxGridDocumentosDBTV", GroupBoxDocumentos);
  cxGridDocumentosDBTV->SetDataSource(&DS_NFeSelecionada);
  cxGridDocumentosDBTV->KeyFieldNames = "ID_NOTA_FISCAL";
  auto coluna = [this](const char* nome, const char* campo, const char* titulo) {
    TGridColumn* column = Add<TGridColumn>(nome, cxGridDocumentosDBTV);
    column->FieldName = campo;
    column->Caption = titulo;
    return column;
  };
  cxColDocumento = coluna("cxColDocumento", "NUMERO_DOCUMENTO", "Documento");
  cxColDocumento->Editing = false;
  cxColRecepcaoFisica = coluna("cxColRecepcaoFisica", "ID_RECEPCAO_PRODUTO", "Recepção Física");
  cxColRecepcaoFisica->Properties.OnButtonClick = [this](TObject*, int) {
    const Variant numero = pesquisaRecepcao(1);
    if (numero.IsNullOrEmpty()) return;
    notas_.Edit();
    notas_.FieldByName("ID_RECEPCAO_PRODUTO").SetValue(numero);
    notas_.Post();
  };
  cxColPedidoDestino = coluna("cxColPedidoDestino", "SEQUENCIAL_PEDIDO_DESTINO", "Pedido Destino");
  cxColPedidoDestino->Properties.OnButtonClick = [this](TObject*, int) {
    const Variant numero = pesquisaPedido(1);
    if (numero.IsNullOrEmpty()) return;
    notas_.Edit();
    notas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").SetValue(numero);
    notas_.Post();
  };
  cxColTransferencia = coluna("cxColTransferencia", "FINALIZADA_TRANFERENCIA_PEDIDO", "Transferência Expedição");
  cxColTransferencia->Properties.Kind = TGridColumnKind::CheckBox;
  cxColTransferencia->Properties.ReadOnly = true;
  cxColTransferencia->Editing = false;
  cxColBotaoTransferencia = coluna("cxColBotaoTransferencia", "BOTAO_TRANFERENCIA_PEDIDO", "");
  cxColBotaoTransferencia->Editing = false;
  cxColBotaoTransferencia->Properties.OnButtonClick = [this](TObject*, int) { transferirLinha(); };
  cxGridDocumentosDBTV->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    cxGridDocumentosKeyDown(sender, key, shift);
  };
  cxGridDocumentosDBTV->OnFocusedRecordChanged = [this](TGridView*, int, int) {
    if (rdbDesistenciaVenda->Checked() && gradeVisivel() && notasAbertas()) ValidarRecepcaoFisica();
  };

  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnCloseQuery = [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

TF_eDocCancelamento::~TF_eDocCancelamento() {
  if (F_eDocCancelamento == this) F_eDocCancelamento = nullptr;
}

bool TF_eDocCancelamento::notasAbertas() const { return notas_.Active(); }

bool TF_eDocCancelamento::gradeVisivel() const { return GroupBoxDocumentos->Visible; }

double TF_eDocCancelamento::pedidoAtual() const {
  const data::Field* pedido = notas_.FindField("SEQUENCIAL_PEDIDO");
  return pedido == nullptr || pedido->IsNull() ? 0 : pedido->AsFloat();
}

int TF_eDocCancelamento::empresaAtual() const {
  const data::Field* empresa = notas_.FindField("CODIGO_EMPRESA");
  return empresa == nullptr || empresa->IsNull() ? 0 : empresa->AsInteger();
}

void TF_eDocCancelamento::validaReimpressao(const std::string& /*tipo*/) {}

// The authority takes a cancellation's justification of 15 to 255 characters, without blanks at
// its ends (the dialog hands it back trimmed); a longer one is refused here, before the service
// or the database sees it.
void TF_eDocCancelamento::validaJustificativa(const std::string& justificativa) {
  const int tamanho = Length(Trim(justificativa));
  if (tamanho < 15) {
    MessageDlg("A justificativa deve conter mais de 15 caracteres!", mtError, {mbOK});
    Abort();
  }
  if (tamanho > 255) {
    MessageDlg("A justificativa deve conter no máximo 255 caracteres! (informados: " + std::to_string(tamanho) + ")",
               mtError, {mbOK});
    Abort();
  }
}

void TF_eDocCancelamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  oldPedido = 0;
  newPedido = 0;
  edtRecepcaoFisica->SetText("");
  edtPedidoDestino->SetText("");
  ckbRealizaTransferencia->SetChecked(false);
  verificaPedidoItensLeitor();
  contaNotasComLeitor();
  carregaParametrosCancelamento();
  configuraMotivo();
  if (notasAbertas()) {
    notas_.SetFilter("QTD_ITENS_LEITOR >= 1");
    notas_.SetFiltered(true);
  }
  configuraTransferencia();
}

void TF_eDocCancelamento::verificaPedidoItensLeitor() {
  vExistePedidoItensLeitor = false;
  if (!notasAbertas()) return;
  for (notas_.First(); !notas_.Eof(); notas_.Next())
    if (ValorInteiro(notas_.FieldByName("QTD_ITENS_LEITOR")) >= 1) vExistePedidoItensLeitor = true;
}

void TF_eDocCancelamento::contaNotasComLeitor() {
  vQtdNfeSelecComLeitor = 0;
  if (!notasAbertas()) return;
  for (notas_.First(); !notas_.Eof(); notas_.Next()) {
    notas_.Edit();
    notas_.FieldByName("ID_RECEPCAO_PRODUTO").Clear();
    notas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").Clear();
    notas_.Post();
    if (ValorInteiro(notas_.FieldByName("QTD_ITENS_LEITOR")) > 0) ++vQtdNfeSelecComLeitor;
  }
  notas_.First();
}

void TF_eDocCancelamento::carregaParametrosCancelamento() {
  vNotaFaturamento = false;
  vExigeRecepcaoFisicaDesistencia = false;
  vRecepcaoAutomatica = false;
  vVariosDocumentosComLeitor = false;
  if (notasAbertas()) {
    const auto parametros = Consulta(
        "SELECT NVL(exige_recepcao_cancelamento, 0) exige_recepcao_cancelamento, "
        "NVL(realiza_recepcao_auto, 0) realiza_recepcao_auto FROM korva_ven.parametros WHERE codigo_empresa = :codigo_empresa",
        {{"codigo_empresa", Variant(empresaAtual())}});
    vNotaFaturamento = gerenciador_.TabSheetRomaneio->TabVisible;
    if (!parametros->IsEmpty()) {
      vExigeRecepcaoFisicaDesistencia = parametros->FieldByName("EXIGE_RECEPCAO_CANCELAMENTO").AsInteger() == 1;
      vRecepcaoAutomatica = parametros->FieldByName("REALIZA_RECEPCAO_AUTO").AsInteger() == 1;
    }
  }
  const bool E = vExigeRecepcaoFisicaDesistencia, L = vExistePedidoItensLeitor;
  const int Q = vQtdNfeSelecComLeitor;
  pnlRecepcaoFisica->Visible = E && L && Q == 1;
  pnlRecepcaoFisica->Enabled = pnlRecepcaoFisica->Visible;
  edtRecepcaoFisica->Enabled = pnlRecepcaoFisica->Visible;
  btnPesquisaRecepcao->Enabled = pnlRecepcaoFisica->Visible;
  pnlPedidoDestino->Visible = L && Q == 1;
  pnlMotivo->Visible = L;
  GroupBoxDocumentos->Visible = E && Q > 1;
  vVariosDocumentosComLeitor = GroupBoxDocumentos->Visible;
  if (!vNotaFaturamento || !notasAbertas()) {
    pnlMotivo->Visible = false;
    pnlRecepcaoFisica->Visible = false;
    pnlPedidoDestino->Visible = false;
    GroupBoxDocumentos->Visible = false;
  }
}

void TF_eDocCancelamento::configuraMotivo() {
  edtRecepcaoFisica->Enabled = false;
  edtPedidoDestino->Enabled = false;
  btnPesquisaRecepcao->Enabled = false;
  btnPesquisaPedido->Enabled = false;
  if (!vNotaFaturamento || !vExistePedidoItensLeitor) return;
  const bool desistencia = rdbDesistenciaVenda->Checked();
  const bool novo = rdbNovoFaturamento->Checked();
  if (vQtdNfeSelecComLeitor == 1) {
    if (desistencia) {
      if (!edtPedidoDestino->Text().empty()) {
        edtPedidoDestino->SetText("");
        ckbRealizaTransferencia->SetChecked(false);
      }
      pnlRecepcaoFisica->Visible = true;
      edtRecepcaoFisica->Enabled = vExigeRecepcaoFisicaDesistencia;
      btnPesquisaRecepcao->Enabled = vExigeRecepcaoFisicaDesistencia;
    } else if (novo) {
      if (!edtRecepcaoFisica->Text().empty()) edtRecepcaoFisica->SetText("");
      edtPedidoDestino->Enabled = true;
      btnPesquisaPedido->Enabled = true;
    }
  } else if (vQtdNfeSelecComLeitor >= 2) {
    GroupBoxDocumentos->Visible =
        novo || (desistencia && (vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica)) || vRecepcaoAutomatica;
    vVariosDocumentosComLeitor = GroupBoxDocumentos->Visible;
    cxColRecepcaoFisica->Visible = desistencia;
    cxColRecepcaoFisica->Editing = !vRecepcaoAutomatica;
    cxColRecepcaoFisica->Properties.ReadOnly = vRecepcaoAutomatica;
    cxColPedidoDestino->Visible = novo;
  }
}

void TF_eDocCancelamento::configuraTransferencia() {
  const bool novo = rdbNovoFaturamento->Checked();
  btnTranferenciaExpedicao->Visible = !gradeVisivel() && novo;
  ckbRealizaTransferencia->Visible = !gradeVisivel() && novo;
  cxColTransferencia->Visible = gradeVisivel() && novo;
  cxColBotaoTransferencia->Visible = gradeVisivel() && novo;
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick(TObject* /*Sender*/) {
  configuraMotivo();
  configuraTransferencia();
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick(TObject* /*Sender*/) {
  if (!desfazerTransferencias()) {
    rdbNovoFaturamento->SetChecked(true);
    Abort();
  }
  configuraMotivo();
  configuraTransferencia();
}

void TF_eDocCancelamento::ValidarRecepcaoFisica() {
  int numero = 0;
  if (!vVariosDocumentosComLeitor && !Trim(edtRecepcaoFisica->Text()).empty())
    numero = Numero(edtRecepcaoFisica->Text());
  else
    numero = ValorInteiro(notas_.FieldByName("ID_RECEPCAO_PRODUTO"));
  if (numero == 0) return;
  const auto contagem = Consulta(std::string("SELECT COUNT(*) quantidade\n") + kCondicaoRecepcao +
                                      "   AND r.id_recepcao_produto = :id_recepcao_produto",
                                  {{"codigo_empresa", Variant(empresaAtual())},
                                   {"sequencial_nota", notas_.FieldByName("SEQUENCIAL_NOTA").Value()},
                                   {"id_recepcao_produto", Variant(numero)}});
  if (contagem->FieldByName("QUANTIDADE").AsInteger() > 0) return;
  if (vVariosDocumentosComLeitor)
    MessageDlg("Documento Nº " + notas_.FieldByName("NUMERO_DOCUMENTO").AsString() +
                   ", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por "
                   "favor, verifique!",
               mtWarning, {mbOK});
  else
    MessageDlg("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, "
               "verifique!",
               mtWarning, {mbOK});
  Abort();
}

TF_eDocCancelamento::TPedidoDestino TF_eDocCancelamento::consultaPedido(double pedido) {
  const auto consulta =
      Consulta(kSqlPedidoDestino, {{"sequencial_pedido", Variant(pedido)}, {"codigo_empresa", Variant(empresaAtual())}});
  TPedidoDestino resultado;
  resultado.quantidade = consulta->FieldByName("QUANTIDADE").AsInteger();
  resultado.expedido = consulta->FieldByName("EXPEDIDO").AsInteger();
  resultado.expedidoPedido = consulta->FieldByName("EXPEDIDO_PEDIDO").AsInteger();
  resultado.expedidoPedidoAtual = consulta->FieldByName("EXPEDIDO_PEDIDO_ATUAL").AsInteger();
  return resultado;
}

void TF_eDocCancelamento::removerDestino() {
  if (edtPedidoDestino->Visible && edtPedidoDestino->Enabled && pnlPedidoDestino->Visible &&
      !edtPedidoDestino->Text().empty()) {
    edtPedidoDestino->SetText("");
    ckbRealizaTransferencia->SetChecked(false);
  } else if (notasAbertas() && !notas_.IsEmpty()) {
    notas_.Edit();
    notas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").Clear();
    notas_.Post();
  }
}

void TF_eDocCancelamento::ValidaPedidoDestino() {
  double pedido = 0;
  if (!vVariosDocumentosComLeitor && !Trim(edtPedidoDestino->Text()).empty())
    pedido = Numero(edtPedidoDestino->Text());
  else
    pedido = ValorInteiro(notas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO"));
  if (pedido == 0) return;
  if (rdbNovoFaturamento->Checked() &&
      ((ckbRealizaTransferencia->Visible && ckbRealizaTransferencia->Checked()) ||
       (gradeVisivel() && ValorInteiro(notas_.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")) > 0)))
    return;
  const TPedidoDestino destino = consultaPedido(pedido);
  if (destino.quantidade == 0) {
    MessageDlg("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está "
               "na situação de Aprovado! Por favor, verifique!",
               mtWarning, {mbOK});
    Abort();
  }
  if (destino.expedido == 1 && destino.expedidoPedido > 0) {
    MessageDlg("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!",
               mtWarning, {mbOK});
    removerDestino();
    Abort();
  }
  if (destino.expedido == 1 && destino.expedidoPedidoAtual > 0) {
    MessageDlg("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!",
               mtWarning, {mbOK});
    removerDestino();
    Abort();
  }
  if (Consulta(kSqlGrupoProduto, {{"sequencial_pedido", Variant(pedido)}})->Fields(0).AsInteger() > 0) {
    MessageDlg(std::string(kMensagemComposicao) + " ", mtWarning, {mbOK});
    Abort();
  }
  const auto composicao = Consulta(kSqlComposicao, {{"sequencial_pedido", Variant(pedido)}});
  if (!composicao->IsEmpty() && (composicao->FieldByName("ROMANEIO_COMPOSICAO").AsInteger() == 1 ||
                                 composicao->FieldByName("COMPOSICAO_VIRTUAL").AsInteger() == 1)) {
    MessageDlg(kMensagemComposicao, mtWarning, {mbOK});
    Abort();
  }
}

bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino) {
  if (vOrigem == vDestino) {
    MessageDlg("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ", mtWarning, {mbOK});
    return false;
  }
  if (vDestino != vOldDestino && consultaPedido(vDestino).expedidoPedidoAtual > 0) {
    MessageDlg("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!",
               mtWarning, {mbOK});
    return false;
  }
  return true;
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(TObject* /*Sender*/) {
  if (notasAbertas()) ValidarRecepcaoFisica();
}

void TF_eDocCancelamento::edtPedidoDestinoExit(TObject* /*Sender*/) {
  if (notasAbertas()) ValidaPedidoDestino();
  newPedido = Numero(edtPedidoDestino->Text());
  if (newPedido > 0 && !ValidaPedido(pedidoAtual(), newPedido, oldPedido)) newPedido = oldPedido;
  if (oldPedido > 0 && oldPedido != newPedido) {
    if (!desfazerTransferenciaPedido(oldPedido, pedidoAtual()))
      newPedido = oldPedido;
    else
      // The labels are back on the note's order: nothing is transferred to the new destination yet.
      ckbRealizaTransferencia->SetChecked(false);
  }
  edtPedidoDestino->SetText(newPedido > 0 ? FormatFloat("0", newPedido) : std::string());
  oldPedido = newPedido;
}

Variant TF_eDocCancelamento::pesquisaRecepcao(int colunaPadrao) {
  auto pesquisa = CreateForm<TF_PesquisaGlobal5>();
  return pesquisa->Open(std::string("SELECT r.id_recepcao_produto \"Nº Recepção Física\", r.data_recepcao \"Data Recepção\"\n") +
                            kCondicaoRecepcao + " ORDER BY r.id_recepcao_produto DESC",
                        1, colunaPadrao, 3, pgWordSearch, "",
                        {{"codigo_empresa", Variant(empresaAtual())},
                         {"sequencial_nota", notas_.FieldByName("SEQUENCIAL_NOTA").Value()}});
}

Variant TF_eDocCancelamento::pesquisaPedido(int colunaPadrao) {
  auto pesquisa = CreateForm<TF_PesquisaGlobal5>();
  return pesquisa->Open(kSqlPesquisaPedido, 1, colunaPadrao, 3, pgWordSearch, "",
                        {{"codigo_empresa", Variant(empresaAtual())}});
}

void TF_eDocCancelamento::btnPesquisaRecepcaoClick(TObject* /*Sender*/) {
  const Variant numero = pesquisaRecepcao(1);
  if (numero.IsNullOrEmpty()) return;
  edtRecepcaoFisica->SetText(VarToStr(numero));
  edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamento::btnPesquisaPedidoClick(TObject* /*Sender*/) {
  const Variant numero = pesquisaPedido(2);
  if (numero.IsNullOrEmpty()) return;
  edtPedidoDestino->SetText(VarToStr(numero));
  edtPedidoDestinoExit(edtPedidoDestino);
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(TObject* /*Sender*/) {
  atualizaDadosCancelamento();
  if (vPedidoDestino < 1 || !notasAbertas()) return;
  const auto& transferir = TF_eDoc::Servicos().transferirExpedicao;
  if (!transferir) throw Exception("Transferência dos produtos expedidos entre pedidos não disponível.");
  const bool finalizada = transferir(vPedidoDestino, pedidoAtual());
  transferiu_ = true;
  ckbRealizaTransferencia->SetChecked(finalizada);
  oldPedido = vPedidoDestino;
  if (finalizada)
    MessageDlg("Transferência Concluída", mtInformation, {mbOK});
  else
    MessageDlg(kMensagemTransferencia, mtWarning, {mbOK});
}

void TF_eDocCancelamento::transferirLinha() {
  vPedidoDestino = rdbNovoFaturamento->Checked() ? ValorInteiro(notas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")) : 0;
  if (vPedidoDestino <= 0) return;
  const auto& transferir = TF_eDoc::Servicos().transferirExpedicao;
  if (!transferir) throw Exception("Transferência dos produtos expedidos entre pedidos não disponível.");
  const bool finalizada = transferir(vPedidoDestino, pedidoAtual());
  transferiu_ = true;
  if (finalizada) MessageDlg("Transferência Concluída", mtInformation, {mbOK});
  notas_.Edit();
  notas_.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO").SetAsInteger(finalizada ? 1 : 0);
  notas_.Post();
}

bool TF_eDocCancelamento::desfazerTransferenciaPedido(double destino, double origem) {
  if (!vNotaFaturamento || !notasAbertas() || vConfirma || destino <= 0 || origem <= 0) return true;
  // Only moves this dialog made are taken back; without any, there is nothing to undo.
  if (!transferiu_) return true;
  const auto& desfazer = TF_eDoc::Servicos().desfazerTransferenciaExpedicao;
  if (!desfazer) throw Exception("Transferência dos produtos expedidos entre pedidos não disponível.");
  return desfazer(destino, origem);
}

bool TF_eDocCancelamento::desfazerTransferencias() {
  bool resultado = true;
  if (!vNotaFaturamento || !notasAbertas() || vConfirma) return resultado;
  if (!vVariosDocumentosComLeitor && edtPedidoDestino->Enabled && pnlPedidoDestino->Visible && vPedidoDestino > 0)
    return desfazerTransferenciaPedido(vPedidoDestino, pedidoAtual());
  if (!gradeVisivel()) return resultado;
  for (notas_.First(); !notas_.Eof() && resultado; notas_.Next()) {
    const int destino =
        rdbNovoFaturamento->Checked() ? ValorInteiro(notas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")) : 0;
    if (destino <= 0) continue;
    resultado = desfazerTransferenciaPedido(destino, pedidoAtual());
    if (resultado) {
      notas_.Edit();
      notas_.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO").SetAsInteger(0);
      notas_.Post();
    }
  }
  return resultado;
}

void TF_eDocCancelamento::atualizaDadosCancelamento() {
  const bool desistencia = rdbDesistenciaVenda->Checked();
  vMotivoCancelamento = desistencia ? "D" : "N";
  vRecepcaoFisica = desistencia ? Numero(edtRecepcaoFisica->Text()) : 0;
  vPedidoDestino = rdbNovoFaturamento->Checked() ? Numero(edtPedidoDestino->Text()) : 0;
}

void TF_eDocCancelamento::removerFiltro() {
  if (notasAbertas()) notas_.SetFiltered(false);
}

bool TF_eDocCancelamento::validaTransferenciaRealizada() {
  if (ckbRealizaTransferencia->Visible) return ckbRealizaTransferencia->Checked();
  if (!gradeVisivel() || !rdbNovoFaturamento->Checked()) return true;
  for (notas_.First(); !notas_.Eof(); notas_.Next())
    if (ValorInteiro(notas_.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")) != 1) return false;
  return true;
}

void TF_eDocCancelamento::B_OKClick(TObject* /*Sender*/) {
  validaJustificativa(TextoMemo(*MemoJustificativaCancelamento));
  if (vNotaFaturamento) {
    const bool desistencia = rdbDesistenciaVenda->Checked();
    const bool novo = rdbNovoFaturamento->Checked();
    if (!desistencia && !novo) {
      MessageDlg("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!", mtWarning, {mbOK});
      Abort();
    }
    if (gradeVisivel()) {
      for (notas_.First(); !notas_.Eof(); notas_.Next()) {
        const std::string documento = notas_.FieldByName("NUMERO_DOCUMENTO").AsString();
        if (desistencia && vExigeRecepcaoFisicaDesistencia && notas_.FieldByName("ID_RECEPCAO_PRODUTO").IsNull()) {
          MessageDlg("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                     "encerrada para Documento Nº " + documento +
                         ",\r e a mesma se encontra sem preenchimento! Por favor, verifique!",
                     mtWarning, {mbOK});
          return;
        }
        if (novo && notas_.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").IsNull()) {
          MessageDlg("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para "
                     "Documento Nº " + documento +
                         ",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!",
                     mtWarning, {mbOK});
          return;
        }
      }
    } else if (desistencia && vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia &&
               Trim(edtRecepcaoFisica->Text()).empty()) {
      MessageDlg("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e "
                 "a mesma se encontra sem preenchimento! Por favor, verifique!",
                 mtWarning, {mbOK});
      if (edtRecepcaoFisica->CanFocus()) SetActiveControl(edtRecepcaoFisica);
      Abort();
    } else if (novo && Trim(edtPedidoDestino->Text()).empty()) {
      MessageDlg("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se "
                 "encontra sem preenchimento! Por favor, verifique!",
                 mtWarning, {mbOK});
      if (edtPedidoDestino->CanFocus()) SetActiveControl(edtPedidoDestino);
      Abort();
    }
    if (!validaTransferenciaRealizada()) {
      MessageDlg("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                 "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.",
                 mtWarning, {mbOK});
      return;
    }
  }
  removerFiltro();
  if (gerenciador_.Q_ParametrosVendas.Active() && !gerenciador_.Q_ParametrosVendas.IsEmpty() &&
      gerenciador_.Q_ParametrosVendas.FieldByName("UTILIZA_NFE").AsInteger() == 1)
    imprime = 0;
  atualizaDadosCancelamento();
  gerenciador_.dadosCancelamento(TextoMemo(*MemoJustificativaCancelamento), vMotivoCancelamento, true, vPedidoDestino,
                                 vRecepcaoFisica, imprime);
  vConfirma = true;
  Close();
}

void TF_eDocCancelamento::B_SairClick(TObject* /*Sender*/) {
  atualizaDadosCancelamento();
  gerenciador_.dadosCancelamento(TextoMemo(*MemoJustificativaCancelamento), vMotivoCancelamento, false, vPedidoDestino,
                                 vRecepcaoFisica, 0);
  removerFiltro();
  Close();
}

void TF_eDocCancelamento::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
  if (!vConfirma && !desfazerTransferencias()) CanClose = false;
}

void TF_eDocCancelamento::cxGridDocumentosKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key != VK_RETURN) return;
  TGridColumn* coluna = rdbDesistenciaVenda->Checked() ? cxColRecepcaoFisica : cxColPedidoDestino;
  if (cxGridDocumentosDBTV->FocusedColumn() != coluna) return;
  if (notasAbertas()) ValidaPedidoDestino();
  const int linha = cxGridDocumentosDBTV->FocusedRowIndex();
  if (linha + 1 < cxGridDocumentosDBTV->RowCount()) cxGridDocumentosDBTV->SetFocusedRowIndex(linha + 1);
  cxGridDocumentosDBTV->SetFocusedColumn(coluna);
  Key = 0;
}

}  // namespace korva::edoc
