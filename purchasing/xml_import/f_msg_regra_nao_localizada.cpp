/*
 * Builds and shows a modal notice of the tax rules that were not found for an inbound item. The
 * caller says which of the three rules are missing; that choice sets the visible frames and the
 * height of the window, after which the labels are filled and the window blocks until it is
 * closed. The data is read from the current rows of two other forms through their global pointers,
 * and a form, row or column that is absent gives blank text instead of an error. Numeric codes are
 * turned into words by two functions that the header also offers to other code.
 */
#include "purchasing/xml_import/f_msg_regra_nao_localizada.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada = nullptr;

// Only 1 to 4 have a text. A code that is absent arrives as 0 and gives blank, like any unknown
// code.
std::string TextoNaturezaEstabelecimento(int natureza) {
  switch (natureza) {
    case 1: return "Distribuidor";
    case 2: return "Fabricante";
    case 3: return "Operador Logístico";
    case 4: return "Importador";
    default: return "";
  }
}

std::string TextoEnquadramento(int enquadramento) {
  switch (enquadramento) {
    case 1: return "Consumidor";
    case 2: return "Simples Nacional";
    default: return "";
  }
}

namespace {

// The text of a column of a data set's current row; "" without the data set or the column.
std::string Texto(data::DataSet* dataSet, const char* coluna) {
  // The three tests run in this order because the later ones need the earlier: an absent form
  // gives a null pointer, and only an open data set can be asked whether it is empty.
  if (dataSet == nullptr || !dataSet->Active() || dataSet->IsEmpty()) return "";
  data::Field* campo = dataSet->FindField(coluna);
  return campo == nullptr ? "" : campo->AsString();
}

// Null, blank and non-numeric text all become 0, which neither text function knows, so the label
// stays blank.
int Inteiro(data::DataSet* dataSet, const char* coluna) { return StrToIntDef(Trim(Texto(dataSet, coluna)), 0); }

}  // namespace

KORVA_REGISTER_FORM(TF_MsgRegraNaoLocalizada);

TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(TComponent* owner) : TForm(owner) {
  Caption = "ATENÇÃO";
  Width = 618;
  // A starting height only; ChamaTela replaces it each time the notice is shown.
  Height = 498;
  // A fixed frame with the system menu only: the user cannot resize the notice.
  BorderStyle = bsSingle;
  BorderIcons = TBorderIcons{biSystemMenu};
  Position = poDesktopCenter;

  pnlCabecalho = Add<TPanel>("pnlCabecalho");
  pnlCabecalho->Color = clWhite;
  Add<TImage>("imgAtencao", pnlCabecalho);
  lblMensagem = Add<TLabel>("lblMensagem", pnlCabecalho);
  lblMensagem->Caption = "Não foram localizadas todas as Regras de Impostos necessárias para realizar a entrada desse produto.";
  lblMensagem->Font.Color = clRed;
  gbItem = Add<TGroupBox>("gbItem", pnlCabecalho);
  gbItem->Caption = " Ítem da Nota Entrada ";
  txtDataEntrada = Campo(gbItem, "txtDataEntrada", "Data Entrada");
  txtCategoria = Campo(gbItem, "txtCategoria", "Categoria");
  txtProduto = Campo(gbItem, "txtProduto", "Produto");

  gbICMS = Add<TGroupBox>("gbICMS");
  gbICMS->Caption = " Regra de ICMS não localizada ";
  txtUfOrigemICMS = Campo(gbICMS, "txtUfOrigemICMS", "UF Origem");
  txtUfDestinoICMS = Campo(gbICMS, "txtUfDestinoICMS", "UF Destino");
  txtNcmICMS = Campo(gbICMS, "txtNcmICMS", "NCM");
  txtNaturezaICMS = Campo(gbICMS, "txtNaturezaICMS", "Natureza");
  txtEnquadramentoICMS = Campo(gbICMS, "txtEnquadramentoICMS", "Enquadramento");

  gbIPI = Add<TGroupBox>("gbIPI");
  gbIPI->Caption = " Regra de IPI não localizada ";
  txtFornecedorIPI = Campo(gbIPI, "txtFornecedorIPI", "Fornecedor");
  txtNcmIPI = Campo(gbIPI, "txtNcmIPI", "NCM");

  gbPISCOFINS = Add<TGroupBox>("gbPISCOFINS");
  gbPISCOFINS->Caption = " Regra de PIS/COFINS não localizada ";
  txtFornecedorPISCOFINS = Campo(gbPISCOFINS, "txtFornecedorPISCOFINS", "Fornecedor");
  txtNcmPISCOFINS = Campo(gbPISCOFINS, "txtNcmPISCOFINS", "NCM");
  txtEnquadramentoPISCOFINS = Campo(gbPISCOFINS, "txtEnquadramentoPISCOFINS", "Enquadramento");

  pnlRodape = Add<TPanel>("pnlRodape");
  cxButton1 = Add<TButton>("cxButton1", pnlRodape);
  cxButton1->Caption = "OK";
  cxButton1->OnClick = [this](TObject* sender) { cxButton1Click(sender); };
}

TF_MsgRegraNaoLocalizada::~TF_MsgRegraNaoLocalizada() {
  // Clears the global pointer only when it still refers to this instance, so that destroying one
  // notice does not detach another.
  if (F_MsgRegraNaoLocalizada == this) F_MsgRegraNaoLocalizada = nullptr;
}

// Creates a caption label and a value label and returns the second, which PreencheDados fills. The
// caption's name swaps the first three letters of `name` for "lbl": "txtNcmIPI" gives "lblNcmIPI".
// A name must therefore start with a three-letter prefix and be unique in the form.
TLabel* TF_MsgRegraNaoLocalizada::Campo(TWinControl* parent, const std::string& name, const std::string& caption) {
  Add<TLabel>("lbl" + name.substr(3), parent)->Caption = caption;
  return Add<TLabel>(name, parent);
}

void TF_MsgRegraNaoLocalizada::PreencheDados() {
  // Either form may not exist when the notice is shown; the null pointer is passed on and Texto
  // answers it with blanks.
  data::DataSet* nota = F_Nota_Entrada_Novo != nullptr ? &F_Nota_Entrada_Novo->Q_Nota_Entrada : nullptr;
  data::DataSet* item = F_Nota_Entrada_Detalhe_Novo != nullptr ? &F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada : nullptr;
  txtDataEntrada->Caption = Texto(nota, "DATA_ENTRADA");
  // Code and name are joined without a test, so when both are blank the label shows just the dash.
  txtCategoria->Caption = Texto(nota, "SEQUENCIAL_CATEGORIA_ENTRADA") + " - " + Texto(nota, "NOME_CATEGORIA");
  txtProduto->Caption = Texto(item, "CODIGO_MATERIAL") + " - " + Texto(item, "NOME_MATERIAL");
  const std::string ncm = Texto(item, "CODIGO_NCM");
  const std::string fornecedor = Texto(nota, "CODIGO_FORNECEDOR") + " - " + Texto(nota, "RAZAO_SOCIAL_FORNECEDOR");
  txtUfOrigemICMS->Caption = Texto(nota, "UF_CLIENTE_FORNECEDOR");
  txtUfDestinoICMS->Caption = Texto(nota, "UF_EMPRESA");
  txtNcmICMS->Caption = ncm;
  txtFornecedorIPI->Caption = fornecedor;
  txtNcmIPI->Caption = ncm;
  txtFornecedorPISCOFINS->Caption = fornecedor;
  txtNcmPISCOFINS->Caption = ncm;
  txtNaturezaICMS->Caption = TextoNaturezaEstabelecimento(Inteiro(nota, "NATUREZA_ESTABELECIMENTO"));
  // The framing belongs to the invoice, so one text serves both the ICMS and the PIS/COFINS
  // frames.
  const std::string enquadramento = TextoEnquadramento(Inteiro(nota, "ENQUADRAMENTO"));
  txtEnquadramentoICMS->Caption = enquadramento;
  txtEnquadramentoPISCOFINS->Caption = enquadramento;
}

void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS) {
  gbICMS->Visible = FaltaICMS;
  gbIPI->Visible = FaltaIPI;
  gbPISCOFINS->Visible = FaltaPISCOFINS;
  // The notice is as tall as its header, its footer and the frames it shows.
  int altura = pnlCabecalho->Height + pnlRodape->Height + 20;
  // With a header of 200, a footer of 40 and only an IPI frame of 70 visible, the sum is 200 + 40
  // + 20 + 70 = 330. The visibility must be set before this loop, since hidden frames add nothing.
  for (TGroupBox* quadro : {gbICMS, gbIPI, gbPISCOFINS})
    if (quadro->Visible) altura += quadro->Height;
  Height = altura;
  // Filled before ShowModal, which does not return until the notice is closed.
  PreencheDados();
  ShowModal();
}

void TF_MsgRegraNaoLocalizada::cxButton1Click(TObject* /*Sender*/) { Close(); }

}  // namespace korva::purchasing
