// The manual-invoice header's controls: the identification panel, the pages and their grids,
// buttons and menus, each bound to its handler.
#include "frame/forms/toolbar_strip.h"
#include "frame/sorting/title_sort.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"

namespace korva::invoicing {

namespace {

// Base of all the single-line edits on the form. The control is given the address of `fonte`, so
// the data source has to outlive it.
TDBEdit* Campo(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte,
               const std::string& field) {
  TDBEdit* edit = form.Add<TDBEdit>(name, parent);
  edit->SetDataSource(&fonte);
  edit->SetDataField(field);
  return edit;
}

// The label naming the control created after it.
TLabel* Rotulo(TForm& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  // Callers keep the returned pointer only for labels the form stores in a member, such as
  // LabelPedido or LabelDesconto; the others stay reachable through the form.
  TLabel* label = form.Add<TLabel>(name, parent);
  label->Caption = caption;
  return label;
}

// A description the form shows beside a code: never typed in.
TDBEdit* Descricao(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte,
                   const std::string& field) {
  TDBEdit* edit = Campo(form, parent, name, fonte, field);
  // Disabled and out of the Tab order, yet still bound, so the edit shows whatever a search or an
  // exit handler writes to the field.
  edit->Enabled = false;
  edit->TabStop = false;
  return edit;
}

TDBMemo* Memo(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte,
              const std::string& field) {
  // Same binding as Campo, in a control of several lines, used for the two remarks.
  TDBMemo* memo = form.Add<TDBMemo>(name, parent);
  memo->SetDataSource(&fonte);
  memo->SetDataField(field);
  return memo;
}

TTabSheet* Pagina(TForm& form, TPageControl* paginas, const std::string& name, const std::string& caption) {
  TTabSheet* pagina = form.Add<TTabSheet>(name, paginas);
  pagina->Caption = caption;
  return pagina;
}

// The search buttons beside code edits are made with neither caption nor hint. ShowHint follows
// the hint, so an empty one never pops up a blank box.
TSpeedButton* Botao(TForm& form, TWinControl* parent, const std::string& name, const std::string& caption = "",
                    const std::string& hint = "") {
  TSpeedButton* botao = form.Add<TSpeedButton>(name, parent);
  botao->Caption = caption;
  botao->Hint = hint;
  botao->ShowHint = !hint.empty();
  return botao;
}

TDBGrid* Grade(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte) {
  TDBGrid* grade = form.Add<TDBGrid>(name, parent);
  grade->SetDataSource(&fonte);
  // Rows are never typed into here. Changes go through the page's buttons, which is why the
  // options select whole rows and leave out editing.
  grade->ReadOnly = true;
  grade->Options = {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
                    dgAlwaysShowSelection};
  return grade;
}

// F3 in a code edit clicks its search button when `condicao` holds.
void F3(TDBEdit* edit, TSpeedButton* botao, std::function<bool()> condicao) {
  // The button and the condition are captured by value, and the condition is asked again at each
  // key press, so it sees the state of that moment and not the one at wiring. The button must
  // already exist when F3 is called, since its pointer is copied then.
  edit->OnKeyDown = [botao, condicao](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && condicao()) ClickHandler(botao);
  };
}

// A popup item clicks its button only while the button is enabled.
void ItemClica(TMenuItem* item, TSpeedButton* botao) {
  // The test is made at the click and reads the button, not the item. An item whose own Enabled is
  // out of step with its button therefore still does nothing while the button is disabled.
  item->OnClick = [botao](TObject*) {
    if (botao->Enabled) ClickHandler(botao);
  };
}

}  // namespace

// Builds the top panel on the list's own data source, so what is typed here goes into the current
// row of Q_Nota_Saida. ligarPesquisas later attaches the search buttons made here and must run
// after it.
void TF_Nota_Avulsa_Detalhe::construirIdentificacao() {
  data::DataSource& nota = lista_.DS_Nota_Saida;
  Panel1 = Add<TPanel>("Panel1");
  // The note's species and series come first (the form opens on the species, and leaving them
  // suggests the number that follows), then its customer.
  Rotulo(*this, Panel1, "lblEspecie", "Espécie");
  DBEditEspecie = Campo(*this, Panel1, "DBEditEspecie", nota, "ESPECIE");
  Rotulo(*this, Panel1, "lblSerie", "Série");
  DBEditSerie = Campo(*this, Panel1, "DBEditSerie", nota, "SERIE");
  // Both exits call the same method, so changing only the series also asks for a number again.
  DBEditEspecie->OnExit = [this](TObject*) { SugereNumeroNota(); };
  DBEditSerie->OnExit = [this](TObject*) { SugereNumeroNota(); };
  Rotulo(*this, Panel1, "lblNumero", "Número");
  // The note number has two switches elsewhere: DBEdit17Exit enables or disables the edit by the
  // category and the company's numbering, and the list's B_AlteraClick lifts its read-only state
  // for a transfer note.
  DBEdit2 = Campo(*this, Panel1, "DBEdit2", nota, "NOTA_SAIDA");
  LabelA = Rotulo(*this, Panel1, "LabelA", "a");
  DBEditNumeroComplemento = Campo(*this, Panel1, "DBEditNumeroComplemento", nota, "NUMERO_COMPLEMENTO");
  Rotulo(*this, Panel1, "lblChaveAcesso", "Chave de Acesso");
  // DBEdit17Exit changes this edit's colour together with its Enabled state, grey when the key may
  // not be typed and window colour when it may.
  DBEditChaveAcesso = Campo(*this, Panel1, "DBEditChaveAcesso", nota, "CHAVE_ACESSO_NFE");
  Rotulo(*this, Panel1, "lblCliente", "Cliente");
  DBEdit1 = Campo(*this, Panel1, "DBEdit1", nota, "CODIGO_CLIENTE");
  b_cliente = Botao(*this, Panel1, "b_cliente");
  DBEditRazaoSocial = Descricao(*this, Panel1, "DBEditRazaoSocial", nota, "RAZAO_SOCIAL_CLIENTE");
  // The customer's rural property stands beside the customer; its row keeps its place hidden.
  LabelPropriedade = Rotulo(*this, Panel1, "LabelPropriedade", "Propriedade Rural");
  DBEdit13 = Campo(*this, Panel1, "DBEdit13", nota, "ID_PROPRIEDADE_RURAL");
  SpeedButton1 = Botao(*this, Panel1, "SpeedButton1");
  // Edit and button start closed together. The F3 condition wired in ligarPesquisas asks for the
  // button's state, so the key stays closed with them.
  DBEdit13->Enabled = false;
  SpeedButton1->Enabled = false;
  DBEditNomePropriedade = Descricao(*this, Panel1, "DBEditNomePropriedade", nota, "DESCRICAO");
  LabelPedido = Rotulo(*this, Panel1, "LabelPedido", "Pedido");
  DBEditPedido = Campo(*this, Panel1, "DBEditPedido", nota, "NUMERO_PEDIDO");
  b_pedido = Botao(*this, Panel1, "b_pedido");
  DBEditEmissaoPedido = Descricao(*this, Panel1, "DBEditEmissaoPedido", nota, "EMISSAO_PEDIDO");
  Rotulo(*this, Panel1, "lblCategoria", "Categoria");
  DBEdit17 = Campo(*this, Panel1, "DBEdit17", nota, "SEQUENCIAL_CATEGORIA_PEDIDO");
  b_categoria = Botao(*this, Panel1, "b_categoria");
  DBEditDescricaoCategoria = Descricao(*this, Panel1, "DBEditDescricaoCategoria", nota, "DESCRICAO_CATEGORIA");
  // The pair works together: entering stores the old category and leaving compares it with the new
  // one. Without the first, an edited note could not tell a change from a mere pass through the
  // field.
  DBEdit17->OnEnter = [this](TObject* sender) { DBEdit17Enter(sender); };
  DBEdit17->OnExit = [this](TObject* sender) { DBEdit17Exit(sender); };
  DBCheckNotaManual = Add<TDBCheckBox>("DBCheckNotaManual", Panel1);
  DBCheckNotaManual->Caption = "Nota Impressa Manualmente";
  DBCheckNotaManual->SetDataSource(&nota);
  DBCheckNotaManual->SetDataField("NOTA_MANUAL");
  // Ticking stores "1" and unticking "0" in NOTA_MANUAL; these strings must match what the column
  // holds for the box to show its state.
  DBCheckNotaManual->SetValueChecked("1");
  DBCheckNotaManual->SetValueUnchecked("0");
  pnlAtividadeServico = Add<TPanel>("pnlAtividadeServico", Panel1);
  // Starts hidden and appears once the category has NOTA_SERVICO_ELETRONICA equal to 1.
  pnlAtividadeServico->Visible = false;
  Rotulo(*this, pnlAtividadeServico, "lblAtividade", "Atividade");
  DBCodigoAtividade = Campo(*this, pnlAtividadeServico, "DBCodigoAtividade", nota, "CODIGO_ATIVIDADE_SERVICO");
  B_pesqCodigoAtividade = Botao(*this, pnlAtividadeServico, "B_pesqCodigoAtividade");
  DBEditDescricaoAtividade =
      Descricao(*this, pnlAtividadeServico, "DBEditDescricaoAtividade", nota, "DESCRICAO_COD_ATIVIDADE");
}

// Creates the eight pages first and then fills only the body page. construirTransporte and
// construirPaginasFilhas use the other pages as parents, so they have to run after this method.
void TF_Nota_Avulsa_Detalhe::construirCorpo() {
  data::DataSource& nota = lista_.DS_Nota_Saida;
  PageControl1 = Add<TPageControl>("PageControl1");
  TabSheet1 = Pagina(*this, PageControl1, "TabSheet1", "Corpo da Nota");
  TabSheetTrans = Pagina(*this, PageControl1, "TabSheetTrans", "Transportador/Volumes");
  TabSheet2 = Pagina(*this, PageControl1, "TabSheet2", "Itens");
  TabTitulos = Pagina(*this, PageControl1, "TabTitulos", "Títulos");
  TabSheet4 = Pagina(*this, PageControl1, "TabSheet4", "Tributação");
  TabSheet5 = Pagina(*this, PageControl1, "TabSheet5", "Divergências");
  // This page and the container page depend on the category: the first shows when INFORMAR_REF_NFE
  // is 1 and no complement or coupon applies, the second when CategoriaInformaOS is true.
  TabDocumentosReferenciados = Pagina(*this, PageControl1, "TabDocumentosReferenciados", "Documentos Referenciados");
  tbsContainer = Pagina(*this, PageControl1, "tbsContainer", "Container");
  // Chosen before OnChange is assigned, so this first selection cannot run PageControl1Change
  // while the pages are still empty.
  PageControl1->SetActivePage(TabSheet1);
  PageControl1->OnChange = [this](TObject* sender) { PageControl1Change(sender); };

  Rotulo(*this, TabSheet1, "lblMoeda", "Moeda");
  // Currency, payment condition and collection species each repeat one pattern: a code edit, a
  // search button and a disabled description. ligarPesquisas connects the three pairs of edit and
  // button.
  DBEdit22 = Campo(*this, TabSheet1, "DBEdit22", nota, "CODIGO_INDICE");
  b_moeda = Botao(*this, TabSheet1, "b_moeda");
  DBEditDescricaoIndice = Descricao(*this, TabSheet1, "DBEditDescricaoIndice", nota, "DESCRICAO_INDICE");
  Rotulo(*this, TabSheet1, "lblDataSaida", "Data Saída");
  DBEditDataSaida = Campo(*this, TabSheet1, "DBEditDataSaida", nota, "DATA_SAIDA");
  Rotulo(*this, TabSheet1, "lblDataEmissao", "Data Emissão");
  DBEditDataEmissao = Campo(*this, TabSheet1, "DBEditDataEmissao", nota, "DATA_EMISSAO");
  Rotulo(*this, TabSheet1, "lblCondicaoPagamento", "Condição Pagamento");
  DBEdit16 = Campo(*this, TabSheet1, "DBEdit16", nota, "CODIGO_CONDICAO_PAGAMENTO");
  b_condicao = Botao(*this, TabSheet1, "b_condicao");
  DBEditDescricaoCondicao = Descricao(*this, TabSheet1, "DBEditDescricaoCondicao", nota, "DESCRICAO_CONDICAO_PAGAMENTO");
  Rotulo(*this, TabSheet1, "lblEspecieCobranca", "Espécie Cobrança");
  DBEdit20 = Campo(*this, TabSheet1, "DBEdit20", nota, "ID_ESPECIE_COBRANCA");
  b_especie = Botao(*this, TabSheet1, "b_especie");
  DBEditDescricaoEspecieCobranca =
      Descricao(*this, TabSheet1, "DBEditDescricaoEspecieCobranca", nota, "DESCRICAO_ESPECIE_COBRANCA");
  Rotulo(*this, TabSheet1, "lblTotalProdutos", "Total Produtos");
  // The amounts on this page are bound to columns that ChecaValoresDaNota guards, so a negative or
  // oversized value is refused by the field itself and needs no test in the controls.
  DBEditTotalProdutos = Campo(*this, TabSheet1, "DBEditTotalProdutos", nota, "TOTAL_PRODUTOS");
  Rotulo(*this, TabSheet1, "lblFrete", "Frete");
  DBEditFrete = Campo(*this, TabSheet1, "DBEditFrete", nota, "FRETE");
  Rotulo(*this, TabSheet1, "lblAliquotaFrete", "Alíquota Frete");
  DBEditAliquotaFrete = Campo(*this, TabSheet1, "DBEditAliquotaFrete", nota, "ALIQUOTA_FRETE");
  Rotulo(*this, TabSheet1, "lblValorIPI", "Valor IPI");
  DBEditValorIPI = Campo(*this, TabSheet1, "DBEditValorIPI", nota, "VALOR_IPI");
  // Shown but not typed, like the ICMS ST below. Both columns are still in the checked list, so
  // values set by code pass the same limits.
  DBEditValorIPI->Enabled = false;
  Rotulo(*this, TabSheet1, "lblDespesasAcessorias", "Despesas Acessórias");
  DBEditDespesasAcessorias = Campo(*this, TabSheet1, "DBEditDespesasAcessorias", nota, "DESPESAS_ACESSORIAS");
  // The one amount on this page that gets an exit handler here.
  DBEditDespesasAcessorias->OnExit = [this](TObject* sender) { DBEditDespesasAcessoriasExit(sender); };
  Rotulo(*this, TabSheet1, "lblIcmsST", "ICMS ST");
  DBEditIcmsST = Campo(*this, TabSheet1, "DBEditIcmsST", nota, "VALOR_ICMS_ST");
  DBEditIcmsST->Enabled = false;
  LabelDesconto = Rotulo(*this, TabSheet1, "LabelDesconto", "Descontos");
  DBEditDesconto = Campo(*this, TabSheet1, "DBEditDesconto", nota, "DESCONTO_VALOR");
  Rotulo(*this, TabSheet1, "lblValorTotal", "Valor Total");
  DBEditValorTotal = Campo(*this, TabSheet1, "DBEditValorTotal", nota, "VALOR_TOTAL");
  LabelSeloFiscal = Rotulo(*this, TabSheet1, "LabelSeloFiscal", "Selo Fiscal");
  DBEditSeloFiscal = Campo(*this, TabSheet1, "DBEditSeloFiscal", nota, "SELO_FISCAL");
  Rotulo(*this, TabSheet1, "lblObservacoes", "Observações");
  // Both memos are among the few controls that B_AlteraClick opens again for a note carrying a
  // stock transfer.
  DBMemo1 = Memo(*this, TabSheet1, "DBMemo1", nota, "OBSERVACOES_CORPO");
  Rotulo(*this, TabSheet1, "lblObservacoesAdicionais", "Observações Adicionais");
  DBMemo2 = Memo(*this, TabSheet1, "DBMemo2", nota, "OBSERVACOES_ADICIONAIS");

  // Coupon panel and referenced-note panel both start hidden. ConfiguraPaineisCategoria shows at
  // most one of them and makes the form 700 high when it does, 660 otherwise.
  PainelCupomFiscal = Add<TPanel>("PainelCupomFiscal", TabSheet1);
  PainelCupomFiscal->Caption = "Cupom Fiscal Referenciado";
  PainelCupomFiscal->Visible = false;
  Rotulo(*this, PainelCupomFiscal, "lblCupomFiscal", "Cupom Fiscal Referenciado:");
  Rotulo(*this, PainelCupomFiscal, "lblEquipamento", "Equipamento");
  // Equipment code and name, coupon number and date are emptied by ConfiguraPaineisCategoria as
  // soon as an edited note's category does not refer to a coupon.
  DBEdit26 = Campo(*this, PainelCupomFiscal, "DBEdit26", nota, "CODIGO_PDV");
  b_ecf = Botao(*this, PainelCupomFiscal, "b_ecf");
  DBEditNomePDV = Descricao(*this, PainelCupomFiscal, "DBEditNomePDV", nota, "NOME_PDV");
  Rotulo(*this, PainelCupomFiscal, "lblNumeroCupom", "Número Cupom");
  DBEdit25 = Campo(*this, PainelCupomFiscal, "DBEdit25", nota, "NUMERO_CUPOM_FISCAL");
  btnPesquisaCupom = Botao(*this, PainelCupomFiscal, "btnPesquisaCupom");
  Rotulo(*this, PainelCupomFiscal, "lblDataCupom", "Emissão Cupom");
  DBEditDataCupom = Campo(*this, PainelCupomFiscal, "DBEditDataCupom", nota, "DATA_EMISSAO_CUPOM_FISCAL");

  PainelNotaReferencia = Add<TPanel>("PainelNotaReferencia", TabSheet1);
  PainelNotaReferencia->Caption = "Nota Referenciada";
  PainelNotaReferencia->Visible = false;
  Rotulo(*this, PainelNotaReferencia, "lblNotaReferenciada", "Nota Referenciada:");
  Rotulo(*this, PainelNotaReferencia, "lblEspecieRef", "Espécie");
  // Species and series may be typed, and DBEdit17Exit proposes the note's own values when they are
  // empty.
  DBEditEspecieRef = Campo(*this, PainelNotaReferencia, "DBEditEspecieRef", nota, "ESPECIE_REFERENCIADA");
  Rotulo(*this, PainelNotaReferencia, "lblSerieRef", "Série");
  DBEditSerieRef = Campo(*this, PainelNotaReferencia, "DBEditSerieRef", nota, "SERIE_REFERENCIADA");
  Rotulo(*this, PainelNotaReferencia, "lblNotaRef", "Número");
  // DBEdit17Exit moves the focus to this edit when the reference panel is shown during editing and
  // the body page is in front.
  DBEdtNotaRef = Campo(*this, PainelNotaReferencia, "DBEdtNotaRef", nota, "NUMERO_NOTA_REFERENCIADA");
  B_Nota_Referencia = Botao(*this, PainelNotaReferencia, "B_Nota_Referencia");
  Rotulo(*this, PainelNotaReferencia, "lblEmissaoRef", "Emissão");
  // The referenced note's date is only displayed, whereas the coupon date in the panel above is an
  // ordinary edit.
  DBEditEmissaoRef = Descricao(*this, PainelNotaReferencia, "DBEditEmissaoRef", nota, "DATA_EMISSAO_REFERENCIADA");
  DBRadioFinalidade = Add<TDBRadioGroup>("DBRadioFinalidade", PainelNotaReferencia);
  DBRadioFinalidade->Caption = "Finalidade Emissão";
  // Items and Values pair by position: "Complemento" stores "2" and "Ajuste" stores "3". Adding or
  // moving a caption without its value would store the wrong code. There is no item for "1", which
  // DBEdit17Exit replaces by "2" when this panel is in use.
  DBRadioFinalidade->Items.Add("Complemento");
  DBRadioFinalidade->Items.Add("Ajuste");
  DBRadioFinalidade->Values.Add("2");
  DBRadioFinalidade->Values.Add("3");
  // Attached once both lists are complete, so the field's value can be matched to an item from the
  // start.
  DBRadioFinalidade->SetDataSource(&nota);
  DBRadioFinalidade->SetDataField("FINALIDADE_EMISSAO");
}

// Everything here hangs on TabSheetTrans, so construirCorpo must have created that page. The
// carrier follows the usual pattern of code, button and description.
void TF_Nota_Avulsa_Detalhe::construirTransporte() {
  data::DataSource& nota = lista_.DS_Nota_Saida;
  Rotulo(*this, TabSheetTrans, "lblTransportadora", "Transportadora");
  DBEdit11 = Campo(*this, TabSheetTrans, "DBEdit11", nota, "SEQUENCIAL_TRANSPORTADORA");
  b_transportadora = Botao(*this, TabSheetTrans, "b_transportadora");
  DBEditRazaoTransportadora =
      Descricao(*this, TabSheetTrans, "DBEditRazaoTransportadora", nota, "RAZAO_SOCIAL_TRANSPORTADORA");
  Rotulo(*this, TabSheetTrans, "lblModalidadeFrete", "Modalidade Frete");
  DBLookupModalidadeFrete = Add<TDBLookupComboBox>("DBLookupModalidadeFrete", TabSheetTrans);
  // The list comes from one source and the result goes to another: the clerk picks a DESCRICAO
  // from DS_ModalidadeFrete, and its CODIGO is stored in the note's TIPO_FRETE.
  DBLookupModalidadeFrete->ListSource = &DS_ModalidadeFrete;
  DBLookupModalidadeFrete->KeyField = "CODIGO";
  DBLookupModalidadeFrete->ListField = "DESCRICAO";
  DBLookupModalidadeFrete->SetDataSource(&nota);
  DBLookupModalidadeFrete->SetDataField("TIPO_FRETE");
  Rotulo(*this, TabSheetTrans, "lblEspecieVolumes", "Espécie Volumes");
  DBEditEspecieVolumes = Campo(*this, TabSheetTrans, "DBEditEspecieVolumes", nota, "ESPECIE_VOLUMES");
  Rotulo(*this, TabSheetTrans, "lblQuantidadeVolumes", "Quantidade Volumes");
  DBEditQuantidadeVolumes = Campo(*this, TabSheetTrans, "DBEditQuantidadeVolumes", nota, "QUANTIDADE_VOLUMES");
  Rotulo(*this, TabSheetTrans, "lblPesagem", "Pesagem");
  // The weighing's edit and button are connected in ligarReferencias, not with the carrier's in
  // ligarPesquisas.
  edtPesagem = Campo(*this, TabSheetTrans, "edtPesagem", nota, "ID_PESAGEM");
  btnPesagem = Botao(*this, TabSheetTrans, "btnPesagem");
  Rotulo(*this, TabSheetTrans, "lblPesoLiquido", "Peso Líquido");
  // Both weights, like the quantity of volumes, are checked by ChecaValoresDaNota against negative
  // values and the size of their columns.
  DBEditPesoLiquido = Campo(*this, TabSheetTrans, "DBEditPesoLiquido", nota, "PESO_LIQUIDO");
  Rotulo(*this, TabSheetTrans, "lblPesoBruto", "Peso Bruto");
  DBEditPesoBruto = Campo(*this, TabSheetTrans, "DBEditPesoBruto", nota, "PESO_BRUTO");
  Rotulo(*this, TabSheetTrans, "lblPlaca", "Placa");
  DBEditPlaca = Campo(*this, TabSheetTrans, "DBEditPlaca", nota, "PLACA_VEICULO");
  Rotulo(*this, TabSheetTrans, "lblUFPlaca", "UF Placa");
  DBEditUFPlaca = Campo(*this, TabSheetTrans, "DBEditUFPlaca", nota, "UF_PLACA");
  // State and plate are turned into capitals as they are typed, so "sp" is stored as "SP".
  DBEditUFPlaca->CharCase = ecUpperCase;
  DBEditPlaca->CharCase = ecUpperCase;
  pnlEmbarque = Add<TPanel>("pnlEmbarque", TabSheetTrans);
  // Shown by DBEdit17Exit only for a category whose SUB_OPERACAO is "EXP". The port's edit, button
  // and description appear and vanish with the panel.
  pnlEmbarque->Visible = false;
  Rotulo(*this, pnlEmbarque, "lblPorto", "Porto de Embarque");
  DBEditporto = Campo(*this, pnlEmbarque, "DBEditporto", nota, "SEQUENCIAL_PORTO");
  btnportoEmbarque = Botao(*this, pnlEmbarque, "btnportoEmbarque");
  DBEditDescricaoPorto = Descricao(*this, pnlEmbarque, "DBEditDescricaoPorto", nota, "DESC_PORTO");
}

// Fills the pages that show child rows, each with a grid over its own data source and, except for
// the divergences, buttons to change the rows. The buttons get their handlers in
// construirMenusPaginas, which therefore has to come later.
void TF_Nota_Avulsa_Detalhe::construirPaginasFilhas() {
  DBGrid1 = Grade(*this, TabSheet2, "DBGrid1", DS_Item_Servico);
  // PopupMenu2 comes from the base form and must exist by now; the other menus are created in
  // construirMenusPaginas, which hangs them on their grids itself.
  DBGrid1->PopupMenu = PopupMenu2;
  // Each pair is a field of the items query and its title, and the columns are added in the order
  // of the list. A new column needs only a pair here and the field in the query.
  for (const auto& [campo, titulo] :
       std::initializer_list<std::pair<const char*, const char*>>{{"CONTADOR", "Item"},
                                                                  {"DESCRICAO", "Descrição"},
                                                                  {"QUANTIDADE", "Quantidade"},
                                                                  {"PESO", "Peso"},
                                                                  {"VALOR_UNITARIO", "Valor Unitário"},
                                                                  {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta"},
                                                                  {"DESPESAS_ACESSORIAS", "Despesas Acessórias"},
                                                                  {"DESCONTO_VALOR", "Descontos"},
                                                                  {"VALOR_TOTAL", "Valor Total"},
                                                                  {"CODIGO_NATUREZA_OPERACAO", "CFOP"},
                                                                  {"INSS", "INSS"},
                                                                  {"IRRF", "IRRF"},
                                                                  {"ISS", "ISS"},
                                                                  {"IPI", "IPI"},
                                                                  {"ICMS", "ICMS"},
                                                                  {"REDUCAO_BASE_ICMS", "Redução"}})
    DBGrid1->AddColumn(campo, titulo);
  // The ampersand marks the Alt letter. Items, titles and taxation use different letters for the
  // same action (A, d and c for adding, M, o and f for changing, E, x and i for deleting), so the
  // keys of these three pages do not collide.
  b_add_item = Botao(*this, TabSheet2, "b_add_item", "&Adiciona", "Adiciona Item");
  b_modifica_item = Botao(*this, TabSheet2, "b_modifica_item", "&Modifica", "Modifica Item");
  b_exclui_item = Botao(*this, TabSheet2, "b_exclui_item", "&Exclui", "Exclui Item");

  DBGrid2 = Grade(*this, TabTitulos, "DBGrid2", DS_Titulo_Receber);
  for (const auto& [campo, titulo] :
       std::initializer_list<std::pair<const char*, const char*>>{{"CODIGO_ESPECIE", "Esp."},
                                                                  {"NUMERO_TITULO", "Título"},
                                                                  {"CODIGO_CLIENTE", "Cliente"},
                                                                  {"CODIGO_EMPENHO", "Empenho"},
                                                                  {"DATA_EMISSAO", "Emissão"},
                                                                  {"DATA_VENCIMENTO", "Vencimento"},
                                                                  {"DATA_VENCIMENTO_ORIGINAL", "Venc. Original"},
                                                                  {"VALOR", "Valor"},
                                                                  {"DATA_LIQUIDACAO", "Data Liquidação"},
                                                                  {"DATA_BAIXA", "Data Baixa"},
                                                                  {"VALOR_RECEBIDO", "Valor Baixa"},
                                                                  {"CODIGO_TIPO_BAIXA", "Tipo Baixa"}})
    DBGrid2->AddColumn(campo, titulo);
  b_add_titulo = Botao(*this, TabTitulos, "b_add_titulo", "A&diciona");
  b_modifica_titulo = Botao(*this, TabTitulos, "b_modifica_titulo", "M&odifica");
  b_exclui_titulo = Botao(*this, TabTitulos, "b_exclui_titulo", "E&xclui");

  DBGrid3 = Grade(*this, TabSheet4, "DBGrid3", DS_Tributacao);
  // Operation, kind of tax and taxation type appear through their text fields, so the query behind
  // DS_Tributacao has to supply those texts beside the codes.
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"CODIGO_NOME_NATUREZA_OPERACAO", "Natureza Operação"},
           {"DESCRICAO_TIPO_IMPOSTO", "Tipo Imposto"},
           {"DESCRICAO_TIPO_TRIBUTACAO", "Tipo Tributação"},
           {"BASE_CALCULO", "Base Cálculo"},
           {"ALIQUOTA", "Alíquota"},
           {"IMPOSTO_DEBITADO", "Imposto Debitado"}})
    DBGrid3->AddColumn(campo, titulo);
  B_Adiciona_Trib = Botao(*this, TabSheet4, "B_Adiciona_Trib", "Adi&ciona");
  B_Modifica_Trib = Botao(*this, TabSheet4, "B_Modifica_Trib", "Modi&fica");
  B_Exclui_Trib = Botao(*this, TabSheet4, "B_Exclui_Trib", "Exclu&i");
  // The hint tells the clerk that the existing lines are deleted before new ones are generated,
  // which the short caption does not say.
  b_ReprocessaTributacao = Botao(*this, TabSheet4, "b_ReprocessaTributacao", "Re&processar",
                                 "Exclui Tributação e Gera Novamente");

  // A list to look at only: it gets no buttons, menu, double-click or title sorting here.
  DBGridDivergencias = Grade(*this, TabSheet5, "DBGridDivergencias", DS_Divergencias);
  DBGridDivergencias->AddColumn("DESCRICAO", "Descrição");
  DBGridDivergencias->AddColumn("VALOR_A", "Valor A");
  DBGridDivergencias->AddColumn("VALOR_B", "Valor B");

  // Referenced documents are added or deleted but not changed, so there are two buttons, and
  // PopupMenu5 has two items to match.
  DBGridDocumentos = Grade(*this, TabDocumentosReferenciados, "DBGridDocumentos", DsNotaSaidaDocumentos);
  for (const auto& [campo, titulo] :
       std::initializer_list<std::pair<const char*, const char*>>{{"CODIGO", "Modelo"},
                                                                  {"TIPO_DOCUMENTO", "Tipo"},
                                                                  {"ESPECIE", "Espécie"},
                                                                  {"SERIE", "Série"},
                                                                  {"NUMERO_DOCUMENTO", "Documento"},
                                                                  {"CATEGORIA", "Categoria"},
                                                                  {"DATA_EMISSAO", "Emissão"},
                                                                  {"VALOR_TOTAL", "Valor "},
                                                                  {"CHAVE_ACESSO", "Chave de Acesso"}})
    DBGridDocumentos->AddColumn(campo, titulo);
  bAdicionaDocumentosReferenciados = Botao(*this, TabDocumentosReferenciados, "bAdicionaDocumentosReferenciados", "A&diciona");
  bExcluiDocumentosReferenciados = Botao(*this, TabDocumentosReferenciados, "bExcluiDocumentosReferenciados", "E&xclui");

  DBGridContainer = Grade(*this, tbsContainer, "DBGridContainer", DS_Container);
  DBGridContainer->AddColumn("NUMERO_OS", "Número OS");
  DBGridContainer->AddColumn("NUMERO_CONTAINER", "Número Container");
  DBGridContainer->AddColumn("TIPO_CONTAINER", "Tipo Container");
  // These three have no caption, so their hint is the only text that tells them apart.
  b_AddContainer = Botao(*this, tbsContainer, "b_AddContainer", "", "Inclui Item");
  b_ModificaContainer = Botao(*this, tbsContainer, "b_ModificaContainer", "", "Altera Item");
  b_ExcluiContainer = Botao(*this, tbsContainer, "b_ExcluiContainer", "", "Exclui Item");

  // Title sorting is given to items, titles and taxation only. The grid pointer is captured by
  // value because the loop variable is gone by the time a title is clicked.
  for (TDBGrid* grade : {DBGrid1, DBGrid2, DBGrid3})
    grade->OnTitleClick = [grade](TColumn* column) { OrdenaPorColuna(grade, column); };
}

// Runs after construirPaginasFilhas, since ItemClica copies each button's pointer at the moment of
// the call. An item connected before its button was created would keep a useless pointer.
void TF_Nota_Avulsa_Detalhe::construirMenusPaginas() {
  // Lines: the base's PopupMenu2.
  ItemClica(Adiciona1, b_add_item);
  ItemClica(Modifica1, b_modifica_item);
  ItemClica(Exclui1, b_exclui_item);
  // The three buttons and the grid's double-click share one handler, and the sender passed along
  // is all that tells it which was used. Replacing the sender here would lose the distinction
  // between adding, changing and deleting.
  for (TSpeedButton* botao : {b_add_item, b_modifica_item, b_exclui_item})
    botao->OnClick = [this](TObject* sender) { b_add_itemClick(sender); };
  DBGrid1->OnDblClick = [this](TObject* sender) { b_add_itemClick(sender); };

  // Titles, taxation and documents each get a menu of their own but the same keys for the same
  // actions: Ins adds, Ctrl+Del deletes and, where there is a change item, Enter changes.
  PopupMenu3 = Add<TPopupMenu>("PopupMenu3");
  Adiciona2 = AddMenuItem(*this, "Adiciona2", PopupMenu3, "A&diciona", "Ins");
  Modifica2 = AddMenuItem(*this, "Modifica2", PopupMenu3, "M&odifica", "Enter");
  Exclui2 = AddMenuItem(*this, "Exclui2", PopupMenu3, "E&xclui", "Ctrl+Del");
  DBGrid2->PopupMenu = PopupMenu3;
  ItemClica(Adiciona2, b_add_titulo);
  ItemClica(Modifica2, b_modifica_titulo);
  ItemClica(Exclui2, b_exclui_titulo);
  // Unlike the item buttons, each title button has a handler of its own, and so do those of
  // taxation, documents and containers.
  b_add_titulo->OnClick = [this](TObject* sender) { b_add_tituloClick(sender); };
  b_modifica_titulo->OnClick = [this](TObject* sender) { b_modifica_tituloClick(sender); };
  b_exclui_titulo->OnClick = [this](TObject* sender) { b_exclui_tituloClick(sender); };
  // Double-clicking a title goes through the change button, so it does nothing while that button
  // is disabled.
  DBGrid2->OnDblClick = [this](TObject*) {
    if (b_modifica_titulo->Enabled) ClickHandler(b_modifica_titulo);
  };

  PopupMenu4 = Add<TPopupMenu>("PopupMenu4");
  Adiciona3 = AddMenuItem(*this, "Adiciona3", PopupMenu4, "Adi&ciona", "Ins");
  Modifica3 = AddMenuItem(*this, "Modifica3", PopupMenu4, "Modi&fica", "Enter");
  Exclui3 = AddMenuItem(*this, "Exclui3", PopupMenu4, "Exclu&i", "Ctrl+Del");
  Reprocessar1 = AddMenuItem(*this, "Reprocessar1", PopupMenu4, "&Reprocessar", "Alt+R");
  DBGrid3->PopupMenu = PopupMenu4;
  // Each item follows its button's enabled state (not its visibility) when the menu opens.
  PopupMenu4->OnPopup = [this](TObject*) {
    // HabilitaMenusDetalhe also sets these four items, but what it set is replaced each time the
    // menu opens. To close one of them for good, disable its button, not the item.
    Adiciona3->Enabled = B_Adiciona_Trib->Enabled;
    Modifica3->Enabled = B_Modifica_Trib->Enabled;
    Exclui3->Enabled = B_Exclui_Trib->Enabled;
    Reprocessar1->Enabled = b_ReprocessaTributacao->Enabled;
  };
  ItemClica(Adiciona3, B_Adiciona_Trib);
  ItemClica(Modifica3, B_Modifica_Trib);
  ItemClica(Exclui3, B_Exclui_Trib);
  ItemClica(Reprocessar1, b_ReprocessaTributacao);
  B_Adiciona_Trib->OnClick = [this](TObject* sender) { B_Adiciona_TribClick(sender); };
  B_Modifica_Trib->OnClick = [this](TObject* sender) { B_Modifica_TribClick(sender); };
  B_Exclui_Trib->OnClick = [this](TObject* sender) { B_Exclui_TribClick(sender); };
  b_ReprocessaTributacao->OnClick = [this](TObject* sender) { b_ReprocessaTributacaoClick(sender); };
  // Same rule as for the titles: the double-click works only as long as the line may be changed.
  DBGrid3->OnDblClick = [this](TObject*) {
    if (B_Modifica_Trib->Enabled) ClickHandler(B_Modifica_Trib);
  };

  // Two items, both also switched by HabilitaMenusDetalhe, and both silent while their button is
  // disabled.
  PopupMenu5 = Add<TPopupMenu>("PopupMenu5");
  Adiciona4 = AddMenuItem(*this, "Adiciona4", PopupMenu5, "A&diciona", "Ins");
  Exclui4 = AddMenuItem(*this, "Exclui4", PopupMenu5, "E&xclui", "Ctrl+Del");
  DBGridDocumentos->PopupMenu = PopupMenu5;
  ItemClica(Adiciona4, bAdicionaDocumentosReferenciados);
  ItemClica(Exclui4, bExcluiDocumentosReferenciados);
  bAdicionaDocumentosReferenciados->OnClick = [this](TObject* s) { bAdicionaDocumentosReferenciadosClick(s); };
  bExcluiDocumentosReferenciados->OnClick = [this](TObject* s) { bExcluiDocumentosReferenciadosClick(s); };

  // Containers have no popup menu: the three buttons and the double-click, which stands for
  // changing the row, are the ways to work on them.
  b_AddContainer->OnClick = [this](TObject* sender) { b_AddContainerClick(sender); };
  b_ModificaContainer->OnClick = [this](TObject* sender) { b_ModificaContainerClick(sender); };
  b_ExcluiContainer->OnClick = [this](TObject* sender) { b_ExcluiContainerClick(sender); };
  DBGridContainer->OnDblClick = [this](TObject*) { ClickHandler(b_ModificaContainer); };
}

// Connects each code edit to its search in the same three steps: the button's click, the edit's
// exit, and F3 as a shortcut for the button. It uses controls from construirIdentificacao,
// construirCorpo and construirTransporte, so all three must have run. The conditions given to F3
// differ on purpose of state: some look at the note, some at the button, some at both.
void TF_Nota_Avulsa_Detalhe::ligarPesquisas() {
  // Shared by payment condition and collection species, whose F3 depends only on the note being
  // edited and not on their buttons' state.
  const auto editando = [this] { return Editando(); };
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  // Both parts are needed: the button may be enabled while the note is merely being viewed, and it
  // may be disabled during editing.
  F3(DBEdit1, b_cliente, [this] { return Editando() && b_cliente->Enabled; });
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
  // The rural property's button starts disabled, so F3 does nothing until other code opens it.
  F3(DBEdit13, SpeedButton1, [this] { return SpeedButton1->Enabled; });
  b_categoria->OnClick = [this](TObject* s) { b_categoriaClick(s); };
  // The category's enter and exit handlers were already set in construirIdentificacao, so only the
  // search is added here. Assigning OnExit again would replace the one that numbers the note and
  // arranges the panels.
  F3(DBEdit17, b_categoria, [this] { return Editando() && b_categoria->Enabled; });
  b_pedido->OnClick = [this](TObject* s) { b_pedidoClick(s); };
  DBEditPedido->OnExit = [this](TObject* s) { DBEditPedidoExit(s); };
  // The condition is constant, so F3 reaches b_pedidoClick in any state of the note or the button.
  F3(DBEditPedido, b_pedido, [] { return true; });
  b_moeda->OnClick = [this](TObject* s) { b_moedaClick(s); };
  DBEdit22->OnExit = [this](TObject* s) { DBEdit22Exit(s); };
  F3(DBEdit22, b_moeda, [this] { return b_moeda->Enabled; });
  b_condicao->OnClick = [this](TObject* s) { b_condicaoClick(s); };
  DBEdit16->OnExit = [this](TObject* s) { DBEdit16Exit(s); };
  F3(DBEdit16, b_condicao, editando);
  b_especie->OnClick = [this](TObject* s) { b_especieClick(s); };
  DBEdit20->OnExit = [this](TObject* s) { DBEdit20Exit(s); };
  F3(DBEdit20, b_especie, editando);
  b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  F3(DBEdit11, b_transportadora, [this] { return Editando() && b_transportadora->Enabled; });
  btnportoEmbarque->OnClick = [this](TObject* s) { btnportoEmbarqueClick(s); };
  DBEditporto->OnExit = [this](TObject* s) { DBEditportoExit(s); };
  // Edit and button both sit on pnlEmbarque, so this shortcut is of use only while that panel is
  // shown.
  F3(DBEditporto, btnportoEmbarque, [this] { return btnportoEmbarque->Enabled; });
  B_pesqCodigoAtividade->OnClick = [this](TObject* s) { B_pesqCodigoAtividadeClick(s); };
  DBCodigoAtividade->OnExit = [this](TObject* s) { DBCodigoAtividadeExit(s); };
  F3(DBCodigoAtividade, B_pesqCodigoAtividade, [this] { return B_pesqCodigoAtividade->Enabled; });
}

// Does for the referenced note, the coupon and the weighing what ligarPesquisas does for the plain
// codes. The controls come from construirCorpo and construirTransporte, which must have run
// before.
void TF_Nota_Avulsa_Detalhe::ligarReferencias() {
  B_Nota_Referencia->OnClick = [this](TObject* s) { B_Nota_ReferenciaClick(s); };
  DBEdtNotaRef->OnExit = [this](TObject* s) { DBEdtNotaRefExit(s); };
  // F3 asks for an edited note as well as an enabled button, as it does for the customer and the
  // carrier.
  F3(DBEdtNotaRef, B_Nota_Referencia, [this] { return Editando() && B_Nota_Referencia->Enabled; });
  b_ecf->OnClick = [this](TObject* s) { b_ecfClick(s); };
  DBEdit26->OnExit = [this](TObject* s) { DBEdit26Exit(s); };
  // This condition reads the button's Visible property, where the other searches read Enabled or
  // the note's state.
  F3(DBEdit26, b_ecf, [this] { return b_ecf->Visible; });
  btnPesquisaCupom->OnClick = [this](TObject* s) { btnPesquisaCupomClick(s); };
  DBEdit25->OnExit = [this](TObject* s) { DBEdit25Exit(s); };
  F3(DBEdit25, btnPesquisaCupom, [] { return true; });
  // Every digit typed into the coupon number forgets the coupon found before.
  DBEdit25->OnKeyPress = [this](TObject*, char& Key) {
    // Otherwise the note would keep the id of one coupon beside the number of another. The
    // clearing happens as the digit is typed, before DBEdit25Exit runs, and only while the note is
    // being edited, since a field cannot be cleared in a dataset that is only browsing.
    if (Key >= '0' && Key <= '9' && Editando()) Nota().FieldByName("ID_NOTA_FISCAL_REFERENCIA").Clear();
  };
  btnPesagem->OnClick = [this](TObject* s) { btnPesagemClick(s); };
  // The weighing has an enter handler as well as an exit handler, so the two should be kept or
  // moved together.
  edtPesagem->OnEnter = [this](TObject* s) { edtPesagemEnter(s); };
  edtPesagem->OnExit = [this](TObject* s) { edtPesagemExit(s); };
  F3(edtPesagem, btnPesagem, [] { return true; });
}

}  // namespace korva::invoicing
