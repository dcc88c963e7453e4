// The inbound-invoice detail: the tab "Transporte" — freight and transport modality, carrier with
// its vehicle plate, volumes and the route cities, and the entry category's transport rules for
// transport documents.
#include <string>

#include "frame/forms/habilita_controles.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr Word kF3 = 114;

// Freight modalities of the NF-e layout; the stored code is "C" for 0, "F" for 1, else the number.
constexpr const char* kSqlModalidadeFrete = R"(SELECT M.CODIGO CODIGO_MODALIDADE_FRETE,
       SUBSTR(M.CODIGO || ' - ' || M.DESCRICAO, 1, 120) DESCRICAO,
       DECODE(TO_CHAR(M.CODIGO), '0', 'C', '1', 'F', TO_CHAR(M.CODIGO)) CODIGO
  FROM korva_fis.MODALIDADE_FRETE_NFE M
 WHERE M.CODIGO IN (0, 1, 2, 3, 4, 9)
    OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3
 ORDER BY M.CODIGO)";

// The freight type and transport modality the invoice's category fixes; the modality is handed
// over by its code, which the modality field and its exit work with.
constexpr const char* kSqlModalidadeTransporte = R"(SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA,
       C.TIPO_FRETE,
       MT.CODIGO_MODALIDADE_TRANSPORTE ID_MODALIDADE_TRANSPORTE
  FROM korva_mat.CATEGORIA_NOTA_ENTRADA C
       LEFT JOIN korva_mat.MODALIDADE_TRANSPORTE MT ON MT.ID_MODALIDADE_TRANSPORTE = C.ID_MODALIDADE_TRANSPORTE
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND (C.TIPO_FRETE IS NOT NULL OR C.ID_MODALIDADE_TRANSPORTE IS NOT NULL))";

constexpr const char* kSqlTransportadora = R"(SELECT SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,
       PLACA_VEICULO, UF_PLACA
  FROM korva_ven.TRANSPORTADORA
 WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA)";

// The carrier that is the same entity as the party (the customer when :CLIENTE is 1, else the
// supplier).
constexpr const char* kSqlTransportadoraPessoa = R"(SELECT T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL, E.ID_ENTIDADE
  FROM korva_ven.TRANSPORTADORA T
       INNER JOIN korva_ven.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE
 WHERE E.ID_ENTIDADE = CASE WHEN :CLIENTE = 1
                            THEN (SELECT C.ID_ENTIDADE FROM korva_fin.CLIENTE C WHERE C.CODIGO_CLIENTE = :PESSOA)
                            ELSE (SELECT F.ID_ENTIDADE FROM korva_mat.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :PESSOA)
                       END
 ORDER BY T.SEQUENCIAL_TRANSPORTADORA)";

constexpr const char* kSqlPesquisaTransportadora = R"(/*PRG#4407*/
SELECT RAZAO_SOCIAL "Razão Social", SEQUENCIAL_TRANSPORTADORA "Código"
  FROM korva_ven.TRANSPORTADORA
 WHERE UPPER(RAZAO_SOCIAL) LIKE UPPER(:WordSearch) ESCAPE '\'
 ORDER BY RAZAO_SOCIAL)";

constexpr const char* kSqlPesquisaModalidade = R"(/*PRG#4407*/
SELECT CODIGO_MODALIDADE_TRANSPORTE "Código", DESCRICAO "Descrição"
  FROM korva_mat.MODALIDADE_TRANSPORTE
 WHERE UPPER(DESCRICAO) LIKE UPPER(:WordSearch) ESCAPE '\'
 ORDER BY DESCRICAO)";

constexpr const char* kSqlModalidade = R"(SELECT ID_MODALIDADE_TRANSPORTE, DESCRICAO DESCRICAO_MODALIDADE_TRANSP,
       NVL(UTILIZA_PLACA, 0) UTILIZA_PLACA
  FROM korva_mat.MODALIDADE_TRANSPORTE
 WHERE CODIGO_MODALIDADE_TRANSPORTE = :CODIGO)";

constexpr const char* kSqlPesquisaCidade = R"(SELECT ID_CIDADE "Código", DESCRICAO "Cidade", UF "UF"
  FROM korva_fin.CIDADE
 ORDER BY DESCRICAO)";

bool EmEdicao(const data::DataSet& nota) { return nota.State() == data::dsEdit || nota.State() == data::dsInsert; }

bool ModeloTransporte(const std::string& modelo) { return modelo == "57" || modelo == "63" || modelo == "67"; }

void Colore(std::initializer_list<TControl*> controles, bool habilitado) {
  for (TControl* controle : controles) controle->Color = habilitado ? clWindow : clMenu;
}

void Habilita(std::initializer_list<TControl*> controles, bool habilitado) {
  for (TControl* controle : controles) controle->Enabled = habilitado;
}

void Foca(TWinControl* edit) {
  if (edit->CanFocus()) edit->SetFocus();
}

void F3(TDBEdit* edit, TSpeedButton* botao) {
  edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
    if (key == kF3 && botao->Enabled) botao->Click();
  };
}

Variant PesquisaGlobal(const std::string& sql, int resultado, bool palavra) {
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavra;
  return F_PesquisaGlobal->Open();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirTransporte() {
  Q_ModalidadeFrete.Name = "Q_ModalidadeFrete";
  Q_ModalidadeFrete.SQL.SetText(kSqlModalidadeFrete);
  Q_ModalidadeFrete.BeforeOpen = [this](data::DataSet&) { Q_ModalidadeFreteBeforeOpen(); };
  DS_ModalidadeFrete.SetDataSet(&Q_ModalidadeFrete);
  Q_ModalidadeTransporte.Name = "Q_ModalidadeTransporte";
  Q_ModalidadeTransporte.SQL.SetText(kSqlModalidadeTransporte);
  Q_ModalidadeTransporte.BeforeOpen = [this](data::DataSet&) { Q_ModalidadeTransporteBeforeOpen(); };
  DBLookupComboBox2->ListSource = &DS_ModalidadeFrete;
  DBLookupComboBox2->KeyField = "CODIGO";
  DBLookupComboBox2->ListField = "DESCRICAO";

  b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
  DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
  F3(DBEdit13, b_transportadora);
  b_modalidade->OnClick = [this](TObject* s) { b_modalidadeClick(s); };
  DBEdit17->OnExit = [this](TObject* s) { DBEdit17Exit(s); };
  F3(DBEdit17, b_modalidade);
  btnCidadeOrigem->OnClick = [this](TObject* s) { btnCidadeOrigemClick(s); };
  DBEdit19->OnExit = [this](TObject* s) { DBEdit19Exit(s); };
  F3(DBEdit19, btnCidadeOrigem);
  btnCidadeDestino->OnClick = [this](TObject* s) { btnCidadeDestinoClick(s); };
  DBEdit22->OnExit = [this](TObject* s) { DBEdit22Exit(s); };
  F3(DBEdit22, btnCidadeDestino);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeFreteBeforeOpen() {
  const bool parametro = Q_Parametros.Active() && !Q_Parametros.IsEmpty();
  Q_ModalidadeFrete.ParamByName("VERSAO_XML_NFE")
      .SetValue(parametro ? Q_Parametros.FieldByName("VERSAO_XML_NFE").Value() : Variant(std::string("3.10")));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeTransporteBeforeOpen() {
  Q_ModalidadeTransporte.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreModalidadeFrete() {
  Q_ModalidadeFrete.Close();
  Q_ModalidadeFrete.Open();
}

// The freight layout: only the freight modality, or the whole transport detail.
void TF_Nota_Entrada_Detalhe_Novo::ExibeDetalheTransporte(bool exibe) {
  exibePlacaVeiculo(exibe);
  for (TControl* controle : std::initializer_list<TControl*>{Label19, DBEdit13, b_transportadora, DBText18, Label20,
                                                             b_modalidade, DBText19, DBEdit17})
    controle->Visible = exibe;
}

void TF_Nota_Entrada_Detalhe_Novo::BloqueiaTransporte() {
  Habilita({pnlTransporte, Panel4, Pn_ModalidadeTransporte, Label17, Label20, Label19, Label18, LabelCidadeOrigem,
            LabelCidadeDestino, LabelQuantidadeVolumes, LabelEspecieVolumes, DBText18, DBText19, DBText3, DBText20,
            b_modalidade, b_transportadora, btnCidadeOrigem, btnCidadeDestino},
           false);
  Colore({DBLookupComboBox2, DBEdit17, DBEdit13, DBEdit14, DBEdit15, DBEdit19, DBEdit22, DBEdit12, DBEdit18}, false);
}

void TF_Nota_Entrada_Detalhe_Novo::DesbloqueiaTransporte() {
  HabilitaControles(*pnlTransporte, true);
  Habilita({pnlTransporte, Panel4, Pn_ModalidadeFrete}, true);
  Pn_ModalidadeTransporte->Enabled = Pn_ModalidadeFrete->Enabled;
  Label17->Enabled = Pn_ModalidadeFrete->Enabled;
  Label20->Enabled = Pn_ModalidadeFrete->Enabled;
  Habilita({Label19, Label18, LabelCidadeOrigem, LabelCidadeDestino, LabelQuantidadeVolumes, LabelEspecieVolumes,
            DBText18, DBText19, DBText3, DBText20},
           true);
  Colore({DBLookupComboBox2, DBEdit17, DBEdit13, DBEdit14, DBEdit15, DBEdit19, DBEdit22, DBEdit12, DBEdit18}, true);
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaTransporteCategoria() {
  if (!tbsTransporte->TabVisible) return;
  data::DataSet& nota = *MainTable;
  const std::string modelo = nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString();
  // 1, 2.
  if (!ModeloTransporte(modelo)) {
    DesbloqueiaTransporte();
    return;
  }
  if (!EmEdicao(nota)) return;
  // 3.
  BloqueiaTransporte();
  Q_ModalidadeTransporte.Close();
  Q_ModalidadeTransporte.Open();
  const std::string situacao = nota.FieldByName("SITUACAO").AsString();
  // 4.
  if (Q_ModalidadeTransporte.IsEmpty()) {
    if (situacao != "F") DesbloqueiaTransporte();
    return;
  }
  // The category's values are written only when the category or the model changed since the show.
  const bool mesmos = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat() == v_sequencial_categoria_entrada_old &&
                      modelo == v_codigo_modelo_documento_old;
  // 5.
  const std::string tipoFrete = Q_ModalidadeTransporte.FieldByName("TIPO_FRETE").AsString();
  if (!Trim(tipoFrete).empty()) {
    Label17->Enabled = false;
    Pn_ModalidadeFrete->Enabled = false;
    DBLookupComboBox2->Color = clMenu;
    if (!Q_ModalidadeFrete.Active()) Q_ModalidadeFrete.Open();
    if (!mesmos) nota.FieldByName("TIPO_FRETE").SetAsString(tipoFrete);
  } else {
    Pn_ModalidadeFrete->Enabled = true;
    Label17->Enabled = true;
    DBLookupComboBox2->Color = clWindow;
  }
  // 6.
  const Variant modalidade = Q_ModalidadeTransporte.FieldByName("ID_MODALIDADE_TRANSPORTE").Value();
  if (!modalidade.IsNullOrEmpty() && !Trim(VarToStr(modalidade)).empty()) {
    if (!mesmos) {
      nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").SetValue(modalidade);
      DBEdit17Exit(DBEdit17);
    }
    if (situacao != "C" && situacao != "F" && situacao != "R") DesbloqueiaTransporte();
  } else {
    Label20->Enabled = true;
    Pn_ModalidadeTransporte->Enabled = true;
    DBEdit17->Color = clWindow;
  }
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaTransportadoraPessoa() {
  data::DataSet& nota = *MainTable;
  if (nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString() != "57" || !tbsTransporte->TabVisible) return;
  if (nota.FieldByName("CODIGO_FORNECEDOR").AsFloat() == v_codigo_fornecedor_old &&
      nota.FieldByName("CODIGO_CLIENTE").AsFloat() == v_codigo_cliente_old)
    return;
  // 1.
  const data::Field& cliente = nota.FieldByName("CODIGO_CLIENTE");
  const bool ehCliente = !Trim(cliente.AsString()).empty();
  const double pessoa = ehCliente ? cliente.AsFloat() : nota.FieldByName("CODIGO_FORNECEDOR").AsFloat();
  data::Field& transportadora = nota.FieldByName("SEQUENCIAL_TRANSPORTADORA");
  // 2.
  if (pessoa <= 0) {
    if (nota.State() == data::dsInsert && !transportadora.IsNull()) {
      transportadora.Clear();
      nota.FieldByName("RAZAO_SOCIAL").Clear();
    }
    return;
  }
  // 3.
  const auto encontrada =
      ConsultaSQL(kSqlTransportadoraPessoa, {{"CLIENTE", Variant(ehCliente ? 1 : 0)}, {"PESSOA", Variant(pessoa)}});
  if (encontrada->IsEmpty()) {
    // 5.
    transportadora.Clear();
    DBEdit13Exit(DBEdit13);
    return;
  }
  // 4.
  const Variant achada = encontrada->FieldByName("SEQUENCIAL_TRANSPORTADORA").Value();
  if (VarToStr(achada) != VarToStr(transportadora.Value())) {
    bool troca = true;
    if (nota.State() == data::dsEdit && !transportadora.IsNull())
      troca = MessageDlg("Deseja alterar a Transportadora da aba de Transporte ?", mtConfirmation, {mbYes, mbNo}) == mrYes;
    if (troca) transportadora.SetValue(achada);
  }
  DBEdit13Exit(DBEdit13);
}

void TF_Nota_Entrada_Detalhe_Novo::b_transportadoraClick(TObject* /*Sender*/) {
  Foca(DBEdit13);
  const Variant escolhida = PesquisaGlobal(kSqlPesquisaTransportadora, 2, true);
  if (escolhida.IsNullOrEmpty()) return;
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetValue(escolhida);
  DBEdit13Exit(DBEdit13);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota) || !b_transportadora->Enabled) return;
  const data::Field& transportadora = nota.FieldByName("SEQUENCIAL_TRANSPORTADORA");
  // 1.
  if (transportadora.AsFloat() <= 0) {
    nota.FieldByName("RAZAO_SOCIAL").Clear();
    return;
  }
  // 2.
  const auto linha = ConsultaSQL(kSqlTransportadora, {{"SEQUENCIAL_TRANSPORTADORA", transportadora.Value()}});
  if (linha->IsEmpty()) {
    MessageDlg("Tranportadora não encontrada ou não cadastrada!", mtWarning, {mbOK});
    Foca(DBEdit13);
    Abort();
  }
  nota.FieldByName("PLACA_VEICULO").SetValue(linha->FieldByName("PLACA_VEICULO").Value());
  nota.FieldByName("UF_PLACA").SetValue(linha->FieldByName("UF_PLACA").Value());
  nota.FieldByName("RAZAO_SOCIAL").SetValue(linha->FieldByName("RAZAO_SOCIAL").Value());
  // 3.
  const Variant entidade = linha->FieldByName("ID_ENTIDADE").Value();
  if (EntidadeAtiva(entidade.IsNullOrEmpty() ? 0 : entidade.AsDouble()) == 0) {
    MessageDlg("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
               mtError, {mbOK});
    Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_modalidadeClick(TObject* /*Sender*/) {
  Foca(DBEdit17);
  const Variant escolhida = PesquisaGlobal(kSqlPesquisaModalidade, 1, true);
  if (escolhida.IsNullOrEmpty()) return;
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").SetValue(escolhida);
  DBEdit17Exit(DBEdit17);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) return;
  const std::string codigo = Trim(nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").AsString());
  // 1. The plate fields keep their visibility.
  if (codigo.empty()) {
    nota.FieldByName("ID_MODALIDADE_TRANSPORTE").Clear();
    nota.FieldByName("DESCRICAO_MODALIDADE_TRANSP").Clear();
    nota.FieldByName("UTILIZA_PLACA").SetAsInteger(0);
    return;
  }
  // 2.
  const auto linha = ConsultaSQL(kSqlModalidade, {{"CODIGO", Variant(codigo)}});
  if (linha->IsEmpty()) {
    MessageDlg("Modalidade de Transporte não encontrada!", mtWarning, {mbOK});
    Foca(DBEdit17);
    Abort();
  }
  for (const char* campo : {"ID_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP", "UTILIZA_PLACA"})
    nota.FieldByName(campo).SetValue(linha->FieldByName(campo).Value());
  exibePlacaVeiculo(nota.FieldByName("UTILIZA_PLACA").AsInteger() == 1);
}

void TF_Nota_Entrada_Detalhe_Novo::EscolheCidade(TDBEdit* edit, const char* campo, void (TF_Nota_Entrada_Detalhe_Novo::*saida)(TObject*)) {
  Foca(edit);
  const Variant escolhida = F_PesquisaGlobal5->Open(kSqlPesquisaCidade, 1, 2, 1, pgWordSearch);
  if (escolhida.IsNullOrEmpty()) return;
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName(campo).SetValue(escolhida);
  (this->*saida)(edit);
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeOrigemClick(TObject* /*Sender*/) {
  EscolheCidade(DBEdit19, "ORIGEM_FRETE", &TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit);
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeDestinoClick(TObject* /*Sender*/) {
  EscolheCidade(DBEdit22, "DESTINO_FRETE", &TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) return;
  nota.FieldByName("CID_ORIG_DESC")
      .SetValue(BuscaValor("korva_fin.cidade", "descricao", "id_cidade", "", nota.FieldByName("ORIGEM_FRETE").Value()));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) return;
  nota.FieldByName("CID_DEST_DESC")
      .SetValue(BuscaValor("korva_fin.cidade", "descricao", "id_cidade", "", nota.FieldByName("DESTINO_FRETE").Value()));
}

}  // namespace korva::purchasing
