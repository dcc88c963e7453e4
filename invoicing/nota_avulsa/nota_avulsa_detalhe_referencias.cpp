// The manual-invoice header's references to other documents: the note a complementary note
// refers to, the fiscal coupon and its point of sale, the referenced documents' page, and the
// truck weighing that supplies weights and plate.
#include <string>

#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_documentos_referenciados.h"
#include "invoicing/nota_avulsa/nota_avulsa_pesquisa.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

// Notes of the session's company to the customer whose CNPJ stands in IN-list 0 (as customer,
// customer's head office or supplier), not cancelled nor denied, with an electronic note.
constexpr const char* kSqlPesquisaNotaReferencia = R"(SELECT NS.ESPECIE "Espécie", NS.SERIE "Série", NS.NOTA_SAIDA "Nota Saída",
       NS.DATA_SAIDA "Data Saída", NS.DATA_EMISSAO "Data Emissão", NS.VALOR_TOTAL "Valor Total",
       NS.CODIGO_EMPRESA "Codigo Empresa", NS.ID_NOTA_FISCAL "Id Nota"
  FROM korva_mat.NOTA_SAIDA NS
  LEFT JOIN korva_fin.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  LEFT JOIN korva_mat.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR
 WHERE NS.CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA
   AND NVL(NS.SITUACAO, '-') NOT IN ('C', 'R')
   AND NS.ID_NOTA_FISCAL IS NOT NULL
   AND (C.CGC IN (SELECT CARACTER FROM korva.CLAUSULA_IN WHERE CHAVE = 0)
        OR C.CGC_MATRIZ IN (SELECT CARACTER FROM korva.CLAUSULA_IN WHERE CHAVE = 0)
        OR F.CGC IN (SELECT CARACTER FROM korva.CLAUSULA_IN WHERE CHAVE = 0)))";

// Reads the five columns that PreencheReferenciaPorId copies into the note. There is no filter on
// company or status here, so those restrictions have to be applied by the search that yields the
// id.
constexpr const char* kSqlNotaPorId = R"(/*PRG #4486*/
SELECT ESPECIE, SERIE, NOTA_SAIDA, ID_NOTA_FISCAL, DATA_EMISSAO
  FROM korva_mat.NOTA_SAIDA
 WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL)";

// The key typed by hand has four parts, and the company is bound from the note being edited, not
// from the session as in the search above. DBEdtNotaRefExit takes just ID_NOTA_FISCAL from the
// result and has the rest read again by id.
constexpr const char* kSqlNotaPorNumero = R"(/*PRG #4486*/
SELECT ESPECIE, SERIE, NOTA_SAIDA, ID_NOTA_FISCAL, DATA_EMISSAO
  FROM korva_mat.NOTA_SAIDA
 WHERE NOTA_SAIDA = :NOTA_SAIDA
   AND ESPECIE = :ESPECIE
   AND SERIE = :SERIE
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// CODIGO_PDV must stay the first column: b_ecfClick asks the search for column 1 and writes the
// answer to the note's CODIGO_PDV.
constexpr const char* kSqlPesquisaPDV = R"(SELECT CODIGO_PDV "Código", NOME_PDV "Nome", MODELO "Modelo", NUMERO_SERIE "Numero de Série"
  FROM korva_fin.PDV
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY CODIGO_PDV)";

// Offers weighings with a gross weight above zero that are not cancelled, newest first. NVL makes
// an empty weight count as 0, hence left out, and an empty CANCELADO count as not cancelled.
// ID_PESAGEM has to stay third, the column btnPesagemClick asks for.
constexpr const char* kSqlPesquisaPesagem = R"(/*PRG #4486*/
SELECT PLACA "Placa", UF_PLACA "UF", ID_PESAGEM "Pesagem", DATA_CRIACAO "Data", OBSERVACAO "Observação"
  FROM korva_pec.PESAGEM
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NVL(PESO_BRUTO, 0) > 0
   AND NVL(CANCELADO, 0) = 0
 ORDER BY DATA_CRIACAO DESC, ID_PESAGEM)";

// The COMMIT sits inside the block, so the delete is final as soon as it runs, and it also commits
// whatever else is pending in the same Oracle session.
constexpr const char* kSqlExcluiDocumento = R"(/*PRG #4486*/
BEGIN
  DELETE FROM korva_mat.NOTA_SAIDA_DOCUMENTOS WHERE ID_NOTA_SAIDA_DOCUMENTOS = :ID_NOTA_SAIDA_DOCUMENTOS;
  COMMIT;
END;)";

// Null and empty both become an empty string, so callers can test with empty() alone.
std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }
// Null and empty become 0, a value the callers rely on: 0 switches off the :ID filter of SqlCupons
// and stands for "no weighing" in pesagemAnterior.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

// The CanFocus test matters because SetFocus raises an error on a control that is hidden or
// disabled, and that would hide the message the caller has just shown.
void Focaliza(TWinControl* edit) {
  if (edit != nullptr && edit->CanFocus()) edit->SetFocus();
}

// The search dialog's geometry, given back when the referenced-note search ends.
struct GeometriaPesquisa {
  // Held by reference: the dialog must outlive this object, which does not own it.
  TF_PesquisaGlobal2& f;
  int altura, largura, larguraTexto, esquerdaBotao;
  TPosition posicao;
  // Takes its copy on construction, so the object has to be created before the caller changes a
  // size or position.
  explicit GeometriaPesquisa(TF_PesquisaGlobal2& dialogo)
      : f(dialogo),
        altura(dialogo.Height),
        largura(dialogo.Width),
        larguraTexto(dialogo.Word_Search->Width),
        esquerdaBotao(dialogo.B_Pesquisa->Left),
        posicao(dialogo.Position) {}
  // Being a destructor, this also runs when the search raises an exception, so the shared dialog
  // does not keep the wide layout for its next user.
  ~GeometriaPesquisa() {
    f.Height = altura;
    f.Width = largura;
    f.Word_Search->Width = larguraTexto;
    f.B_Pesquisa->Left = esquerdaBotao;
    f.Position = posicao;
  }
};

}  // namespace

// One statement serves both the coupon search and the check of a typed number. It joins two
// sources with UNION ALL: coupons that have an outgoing note, and outgoing notes of model 2D that
// have no coupon. A note cannot come from both halves, because the first needs NS.ID_CUPOM to
// match a coupon and the second needs it null.
std::string TF_Nota_Avulsa_Detalhe::SqlCupons() const {
  // For :NUMERO and :ID the value 0 means "do not filter": with NUMERO 123 and ID 0, each coupon
  // numbered 123 of that PDV qualifies. :DATA is a lower bound by whole days, so a date of the
  // 10th brings the 10th and later. The first half names the columns, "Id Nota" being read by name
  // in DBEdit25Exit, and both halves must keep the same column order. ORDER BY 2 sorts by number.
  return R"(SELECT C.ESPECIE "Espécie", NVL(C.NUMERO_DOCUMENTO, C.NUMERO_CUPOM) "Num. Cupom",
       SUBSTR(NVL(C.SERIE_NFE, C.SERIE), 1, 3) "Série", C.DATA_EMISSAO "Data Emissão",
       TO_CHAR(C.VALOR_LIQUIDO, 'FM999G999G990D00') "Valor", NS.ID_NOTA_FISCAL "Id Nota"
  FROM korva_pdv.CUPOM C
 INNER JOIN korva_pdv.PARAMETRO_EMPRESA PE ON PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA
 INNER JOIN korva_pdv.PDV P ON P.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV
 INNER JOIN korva_mat.NOTA_SAIDA NS ON NS.ID_CUPOM = C.ID_CUPOM
 WHERE C.SEQUENCIAL_PDV = :PDV
   AND NVL(C.MODELO_DOCUMENTO, '-') <> '55'
   AND C.SITUACAO = 'A'
   AND TRUNC(C.DATA_EMISSAO) >= TRUNC(:DATA)
   AND (:NUMERO = 0 OR NVL(C.NUMERO_DOCUMENTO, C.NUMERO_CUPOM) = :NUMERO)
   AND (:ID = 0 OR NS.ID_NOTA_FISCAL = :ID)
UNION ALL
SELECT NS.ESPECIE, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO, TO_CHAR(NS.VALOR_TOTAL, 'FM999G999G990D00'),
       NS.ID_NOTA_FISCAL
  FROM korva_mat.NOTA_SAIDA NS
 INNER JOIN korva_nfe.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 INNER JOIN korva_fis.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD
 WHERE NS.ID_CUPOM IS NULL
   AND NS.SITUACAO = 'I'
   AND M.CODIGO = '2D'
   AND NS.SEQUENCIAL_PONTO_VENDA = :PDV
   AND TRUNC(NS.DATA_EMISSAO) >= TRUNC(:DATA)
   AND (:NUMERO = 0 OR NS.NOTA_SAIDA = :NUMERO)
   AND (:ID = 0 OR NS.ID_NOTA_FISCAL = :ID)
 ORDER BY 2)";
}

// Final step of both the note and the coupon paths: given an id, it reads the note again and
// copies its identification into the reference fields, so these are filled in one place and agree
// with each other. The control in foco gets the focus if the id finds nothing.
void TF_Nota_Avulsa_Detalhe::PreencheReferenciaPorId(const Variant& idNotaFiscal, TWinControl* foco, bool numeroCupom) {
  data::Query referenciada("Data_Base");
  referenciada.Name = "Q_NotaReferenciada";
  referenciada.SQL.SetText(kSqlNotaPorId);
  referenciada.ParamByName("ID_NOTA_FISCAL").SetValue(idNotaFiscal);
  referenciada.Open();
  data::Query& nota = Nota();
  // Leaves before the first write, so a failed lookup does not leave the reference half replaced.
  if (referenciada.IsEmpty()) {
    MessageDlg("Erro ao buscar dados da nota", mtError, {mbOK});
    Focaliza(foco);
    return;
  }
  // The first write goes through EscreveNaNota and the others set their fields directly; keep it
  // ahead of them.
  EscreveNaNota(nota, "ESPECIE_REFERENCIADA", referenciada.FieldByName("ESPECIE").Value());
  nota.FieldByName("SERIE_REFERENCIADA").SetValue(referenciada.FieldByName("SERIE").Value());
  nota.FieldByName("NUMERO_NOTA_REFERENCIADA").SetValue(referenciada.FieldByName("NOTA_SAIDA").Value());
  nota.FieldByName("ID_NOTA_FISCAL_REFERENCIA").SetValue(referenciada.FieldByName("ID_NOTA_FISCAL").Value());
  nota.FieldByName("DATA_EMISSAO_REFERENCIADA").SetValue(referenciada.FieldByName("DATA_EMISSAO").Value());
  // Asked for by the coupon search, which blanks NUMERO_CUPOM_FISCAL before it starts. When the
  // number was typed the field already holds it, and the caller passes false.
  if (numeroCupom) nota.FieldByName("NUMERO_CUPOM_FISCAL").SetValue(referenciada.FieldByName("NOTA_SAIDA").Value());
}

// --- referenced note -----------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::B_Nota_ReferenciaClick(TObject* /*Sender*/) {
  Focaliza(DBEdtNotaRef);
  // Must precede the size changes below, since it remembers the dialog as it stands now. It gives
  // the layout back when the method ends, by whichever way.
  GeometriaPesquisa geometria(*F_PesquisaGlobal2);
  data::Query& nota = Nota();
  // The SQL reads the customer's CNPJ from IN-list 0, so the list has to be filled before Open. It
  // is cleared first because CNPJs left from an earlier search would widen the result to other
  // customers.
  LimpaClausulaIn(0);
  InsereClausulaIn(0, Variant(Texto(BuscaValor("korva_fin.cliente", "CGC", "CODIGO_CLIENTE", "",
                                               nota.FieldByName("CODIGO_CLIENTE").Value()))));
  std::string sql = kSqlPesquisaNotaReferencia;
  ValoresPesquisaNota valores;
  // The condition and its value are added together, so that the statement has no placeholder
  // without a value and no value without a placeholder. With series 1 on the note, the search
  // shows notes of series 1; with none, notes of all series.
  if (!Texto(nota.FieldByName("SERIE_REFERENCIADA").Value()).empty()) {
    sql += "\n   AND NS.SERIE = :SERIE_REFERENCIADA";
    valores.emplace_back("SERIE_REFERENCIADA", nota.FieldByName("SERIE_REFERENCIADA").Value());
  }
  // Appended last, because the optional series condition must still fall inside the WHERE clause.
  sql += "\n ORDER BY NS.SERIE";
  F_PesquisaGlobal2->Height = 513;
  F_PesquisaGlobal2->Width = 693;
  F_PesquisaGlobal2->Word_Search->Width = 439;
  F_PesquisaGlobal2->B_Pesquisa->Left = 591;
  F_PesquisaGlobal2->Position = poScreenCenter;
  // The 8 is the position of "Id Nota" in the SELECT; if the columns are reordered, it must
  // follow. A null answer means nothing was chosen and the note keeps its reference.
  const Variant escolhida = F_PesquisaGlobal2->Open(sql, valores, 8, 3, 2, pgWordSearch);
  if (!escolhida.IsNull()) PreencheReferenciaPorId(escolhida, DBEdtNotaRef, false);
}

// Checks a reference typed by hand: species, series and number are turned into the note's id, and
// the remaining fields are then filled from that id. Outside edit mode it does nothing, so merely
// passing through the field has no effect.
void TF_Nota_Avulsa_Detalhe::DBEdtNotaRefExit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::Query& nota = Nota();
  const std::string numero = Trim(nota.FieldByName("NUMERO_NOTA_REFERENCIADA").AsString());
  // An empty number removes the reference: the id and the issue date go too, as they would
  // otherwise point to a note no longer named. Species and series are kept.
  if (numero.empty()) {
    nota.FieldByName("ID_NOTA_FISCAL_REFERENCIA").Clear();
    nota.FieldByName("DATA_EMISSAO_REFERENCIADA").Clear();
    return;
  }
  const std::string especie = Trim(nota.FieldByName("ESPECIE_REFERENCIADA").AsString());
  const std::string serie = Trim(nota.FieldByName("SERIE_REFERENCIADA").AsString());
  // Abort raises a silent exception, so the lookup below is not reached without a species; the
  // message has to come before it. The series is treated the same way.
  if (especie.empty()) {
    MessageDlg("A espécie da nota de referência deve ser informada.", mtInformation, {mbOK});
    Focaliza(DBEditEspecieRef);
    Abort();
  }
  if (serie.empty()) {
    MessageDlg("A série da nota de referência deve ser informada.", mtInformation, {mbOK});
    Focaliza(DBEditSerieRef);
    Abort();
  }
  // Number and series are numbers: anything else is refused before the search.
  const double numeroNota = StrToFloat(numero);
  const double numeroSerie = StrToFloat(serie);
  data::Query referenciada("Data_Base");
  referenciada.Name = "Q_NotaReferenciada";
  referenciada.SQL.SetText(kSqlNotaPorNumero);
  referenciada.ParamByName("NOTA_SAIDA").SetAsFloat(numeroNota);
  referenciada.ParamByName("ESPECIE").SetAsString(especie);
  // The series passes through a number to drop leading zeros: "001" becomes 1 and is searched as
  // "1".
  referenciada.ParamByName("SERIE").SetAsString(FormatFloat("0", numeroSerie));
  referenciada.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  referenciada.Open();
  if (referenciada.IsEmpty()) {
    MessageDlg("Nota de Referência não encontrada!", mtInformation, {mbOK});
    Focaliza(DBEdtNotaRef);
    return;
  }
  // The id alone is handed on, so that typed and searched references are written by the same code.
  PreencheReferenciaPorId(referenciada.FieldByName("ID_NOTA_FISCAL").Value(), DBEdtNotaRef, false);
}

// --- point of sale and coupon --------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::b_ecfClick(TObject* /*Sender*/) {
  Focaliza(DBEdit26);
  // Returns the first column, the PDV's code. The key and the name are not taken from the search
  // but resolved by the exit handler called below.
  const Variant codigo = F_PesquisaGlobal2->Open(
      kSqlPesquisaPDV, {{"CODIGO_EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()}}, 1, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  EscreveNaNota(Nota(), "CODIGO_PDV", codigo);
  // The exit handler is run by hand because writing CODIGO_PDV does not by itself update
  // SEQUENCIAL_PDV and NOME_PDV, which would still belong to the previous PDV.
  if (DBEdit26->OnExit) DBEdit26->OnExit(DBEdit26);
}

// Translates the typed code into SEQUENCIAL_PDV, the key by which SqlCupons filters, and brings
// the name for display. The code is unique to the company at best, so the note's company is part
// of the lookup.
void TF_Nota_Avulsa_Detalhe::DBEdit26Exit(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  const std::string codigo = Trim(DBEdit26->Text());
  if (codigo.empty()) {
    // Writes just when there is something to clear, so leaving an already empty field does not
    // touch the note.
    if (!nota.FieldByName("SEQUENCIAL_PDV").IsNull() || !nota.FieldByName("NOME_PDV").IsNull()) {
      EscreveNaNota(nota, "SEQUENCIAL_PDV", Variant::Null());
      nota.FieldByName("NOME_PDV").Clear();
    }
    return;
  }
  data::Query pdv("Data_Base");
  pdv.Name = "Q_PDVNota";
  pdv.SQL.SetText(
      "/*PRG #4486*/\nSELECT SEQUENCIAL_PDV, NOME_PDV FROM korva_fin.PDV "
      "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_PDV = :CODIGO_PDV");
  pdv.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  pdv.ParamByName("CODIGO_PDV").SetAsString(codigo);
  pdv.Open();
  // The old key and name are cleared before the message and the Abort, since nothing after Abort
  // runs and a coupon search would otherwise use the former PDV.
  if (pdv.IsEmpty()) {
    EscreveNaNota(nota, "SEQUENCIAL_PDV", Variant::Null());
    nota.FieldByName("NOME_PDV").Clear();
    MessageDlg("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!", mtWarning, {mbOK});
    Focaliza(DBEdit26);
    Abort();
  }
  EscreveNaNota(nota, "SEQUENCIAL_PDV", pdv.FieldByName("SEQUENCIAL_PDV").Value());
  nota.FieldByName("NOME_PDV").SetValue(pdv.FieldByName("NOME_PDV").Value());
}

void TF_Nota_Avulsa_Detalhe::btnPesquisaCupomClick(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  Focaliza(DBEdit25);
  // The list is searched by PDV and date, not by number, and the choice will supply the number.
  // The field is blanked at once, so it stays empty if a check below stops the search or the user
  // chooses nothing.
  if (!nota.FieldByName("NUMERO_CUPOM_FISCAL").IsNull()) EscreveNaNota(nota, "NUMERO_CUPOM_FISCAL", Variant::Null());
  const std::string pdv = Trim(nota.FieldByName("CODIGO_PDV").AsString());
  // A code of "0" counts as not informed, the same as an empty one.
  if (pdv.empty() || pdv == "0") {
    MessageBox("Informe o PDV para realizar a pesquisa dos cupons!", Caption, MB_ICONINFORMATION);
    return;
  }
  if (nota.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").IsNull()) {
    MessageBox("Informe a data de emissão realizar a pesquisa dos cupons!", Caption, MB_ICONINFORMATION);
    return;
  }
  F_PesquisaGlobal2->Position = poScreenCenter;
  // Zeros in NUMERO and ID switch off both filters, leaving the PDV and the starting date. The 6
  // is the position of "Id Nota" in SqlCupons.
  const Variant id = F_PesquisaGlobal2->Open(SqlCupons(),
                                             {{"PDV", nota.FieldByName("SEQUENCIAL_PDV").Value()},
                                              {"DATA", nota.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").Value()},
                                              {"NUMERO", Variant(0)},
                                              {"ID", Variant(0)}},
                                             6, 3, 2, pgWordSearch);
  if (!id.IsNull()) PreencheReferenciaPorId(id, DBEdit25, true);
}

// Checks a typed coupon number against the same statement as the search button and acts on how
// many rows match: none clears the number, one fills the reference, several open the search.
void TF_Nota_Avulsa_Detalhe::DBEdit25Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::Query& nota = Nota();
  const std::string numero = Trim(nota.FieldByName("NUMERO_CUPOM_FISCAL").AsString());
  // Empty or zero means no coupon, so it leaves before asking for a PDV or a date.
  if (numero.empty() || numero == "0") return;
  const std::string pdv = Trim(nota.FieldByName("CODIGO_PDV").AsString());
  if (pdv.empty() || pdv == "0") {
    MessageBox("Informe o PDV para realizar a pesquisa do cupom!", Caption, MB_ICONINFORMATION);
    return;
  }
  if (nota.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").IsNull()) {
    MessageBox("Informe a data de emissão realizar a pesquisa do cupom!", Caption, MB_ICONINFORMATION);
    return;
  }
  data::Query cupons("Data_Base");
  cupons.Name = "Q_CuponsNota";
  cupons.SQL.SetText(SqlCupons());
  cupons.ParamByName("PDV").SetValue(nota.FieldByName("SEQUENCIAL_PDV").Value());
  cupons.ParamByName("DATA").SetValue(nota.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").Value());
  cupons.ParamByName("NUMERO").SetAsFloat(StrToFloat(numero));
  // With no reference on the note Numero gives 0 and the filter is off; with one, the number and
  // that note's id must both match.
  cupons.ParamByName("ID").SetAsFloat(Numero(nota.FieldByName("ID_NOTA_FISCAL_REFERENCIA").Value()));
  cupons.Open();
  const int quantos = cupons.RecordCount();
  if (quantos == 0) {
    MessageBox("Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!", Caption,
               MB_ICONINFORMATION);
    nota.FieldByName("NUMERO_CUPOM_FISCAL").Clear();
    Focaliza(DBEdit25);
    return;
  }
  if (quantos == 1) {
    // Passes false because the field already holds the number that was typed.
    PreencheReferenciaPorId(cupons.FieldByName("Id Nota").Value(), DBEdit25, false);
    return;
  }
  MessageBox("Foram encontrados " + std::to_string(quantos) + " Cupons Fiscais com o número informado!", Caption,
             MB_ICONINFORMATION);
  // The number does not single out one coupon, so it is dropped and the search opens for the user
  // to choose; what is chosen there writes the number again.
  nota.FieldByName("NUMERO_CUPOM_FISCAL").Clear();
  ClickHandler(btnPesquisaCupom);
}

// --- referenced documents ------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::bAdicionaDocumentosReferenciadosClick(TObject* /*Sender*/) {
  if (!bAdicionaDocumentosReferenciados->Enabled) return;
  // Has to come before the chooser opens, since the chooser is tied to the note through the key
  // read from ChaveNota below.
  GravaEEdita();
  // The chooser lives for one use; the list of references is read again whatever happened.
  auto* documentos = CreateOwned<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(*this, lista_.Q_Nota_Saida);
  struct Libera {
    TF_Nota_Avulsa_Detalhe* cabecalho;
    TF_Nota_Avulsa_Detalhe_Documentos_Referenciados* dialogo;
    // Runs after ShowModal returns and also if it raises; the list is read again first, then the
    // chooser is freed.
    ~Libera() {
      cabecalho->ReabreDocumentos();
      dialogo->Free();
    }
  } libera{this, documentos};
  // Set before ShowModal, which does not return until the chooser is closed.
  documentos->vSeqeuncialNotaSaida = ChaveNota().AsDouble();
  documentos->ShowModal();
}

void TF_Nota_Avulsa_Detalhe::bExcluiDocumentosReferenciadosClick(TObject* /*Sender*/) {
  if (!bExcluiDocumentosReferenciados->Enabled) return;
  GravaEEdita();
  // Without an open list and a current row there is no key to delete by.
  if (!Q_NotaSaidaDocumentos.Active() || Q_NotaSaidaDocumentos.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  data::Query exclui("Data_Base");
  exclui.Name = "Q_ExcluiDocumento";
  exclui.SQL.SetText(kSqlExcluiDocumento);
  exclui.ParamByName("ID_NOTA_SAIDA_DOCUMENTOS")
      .SetValue(Q_NotaSaidaDocumentos.FieldByName("ID_NOTA_SAIDA_DOCUMENTOS").Value());
  // The block commits by itself, so cancelling the note's edit afterwards does not bring the
  // document back.
  exclui.ExecSQL();
  ReabreDocumentos();
}

// --- weighing ------------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::btnPesagemClick(TObject* /*Sender*/) {
  // Entering the field lets edtPesagemEnter record the present weighing before the search replaces
  // it.
  Focaliza(edtPesagem);
  const Variant pesagem =
      PesquisaGlobal(kSqlPesquisaPesagem, 3, false, {{"CODIGO_EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()}});
  if (pesagem.IsNull()) return;
  EscreveNaNota(Nota(), "ID_PESAGEM", pesagem);
  // Called by hand so that the chosen weighing's weights and plate are loaded at once, without
  // waiting for the user to leave the field.
  if (edtPesagem->OnExit) edtPesagem->OnExit(edtPesagem);
}

void TF_Nota_Avulsa_Detalhe::edtPesagemEnter(TObject* /*Sender*/) {
  // Remembers the weighing found on entry, 0 if none, for edtPesagemExit to compare with.
  pesagemAnterior = Numero(Nota().FieldByName("ID_PESAGEM").Value());
}

void TF_Nota_Avulsa_Detalhe::edtPesagemExit(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  // Weights and plate are loaded just when the weighing changed. Entering with 120 and leaving
  // with 120 returns here, so weights corrected by hand are not overwritten; leaving with 135 goes
  // on to load them.
  if (nota.FieldByName("ID_PESAGEM").IsNull() || edtPesagem->ReadOnly ||
      Numero(nota.FieldByName("ID_PESAGEM").Value()) == pesagemAnterior)
    return;
  data::Query pesagem("Data_Base");
  pesagem.Name = "Q_PesagemNota";
  pesagem.SQL.SetText(
      "/*PRG #4486*/\nSELECT PESO_LIQUIDO, PESO_BRUTO, PLACA, UF_PLACA, NVL(CANCELADO, 0) CANCELADO "
      "FROM korva_pec.PESAGEM WHERE ID_PESAGEM = :ID_PESAGEM");
  pesagem.ParamByName("ID_PESAGEM").SetValue(nota.FieldByName("ID_PESAGEM").Value());
  pesagem.Open();
  if (pesagem.IsEmpty()) {
    MessageDlg("Pesagem inválida ou não cadastrada no sistema!", mtError, {mbOK});
    Focaliza(edtPesagem);
    return;
  }
  // The search leaves cancelled weighings out, but a number can also be typed, so the test is
  // repeated here. The link and the plate are cleared; the weights on the note are not touched.
  if (pesagem.FieldByName("CANCELADO").AsInteger() == 1) {
    MessageDlg("ATENÇÃO! Pesagem Balanção informada foi Cancelada.", mtError, {mbOK});
    EscreveNaNota(nota, "ID_PESAGEM", Variant::Null());
    nota.FieldByName("PLACA_VEICULO").Clear();
    nota.FieldByName("UF_PLACA").Clear();
    Focaliza(edtPesagem);
    return;
  }
  // The weighing's values replace those on the note, even where the weighing's own are empty.
  EscreveNaNota(nota, "PESO_LIQUIDO", pesagem.FieldByName("PESO_LIQUIDO").Value());
  nota.FieldByName("PESO_BRUTO").SetValue(pesagem.FieldByName("PESO_BRUTO").Value());
  nota.FieldByName("PLACA_VEICULO").SetValue(pesagem.FieldByName("PLACA").Value());
  nota.FieldByName("UF_PLACA").SetValue(pesagem.FieldByName("UF_PLACA").Value());
}

}  // namespace korva::invoicing
