// The note print of the invoiced-notes screen: the selection handed to the layouts (CHAVE 0 of
// korva.clausula_in for a meat-plant company, clausula_in otherwise), the first form number when
// the installation controls its forms, the electronic notes, and the paper notes through the
// configured outbound-invoice layout, which numbers and marks each note as it prints it; and the
// duplicata print through the configured duplicata layout.
#include "invoicing/nota_faturada/nota_faturada_impressao.h"

#include <algorithm>
#include <cmath>

#include "edoc/nfe_texto/f_nfe.h"
#include "edoc/nfe_texto/texto_nfe.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "invoicing/layouts_configurados.h"
#include "invoicing/nota_faturada/documento_sem_validade_report.h"
#include "invoicing/nota_faturada/f_faturamento_mensagem.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/f_numero_nota.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/print/document_delivery.h"

namespace korva {
namespace {

// An electronic-note batch holds 200 notes.
constexpr std::size_t kMaximoNFe = 200;

double Escalar(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query query;
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.Open();
  return query.Fields(0).AsFloat();
}

std::string Numero(double valor) { return FormatFloat("0", valor); }

double Centavos(double valor) { return std::round(valor * 100); }

}  // namespace

// The note value of the current note's order (its first note's total) against the sum of the
// order's receivables; a difference is printed only when the user goes on.
bool TF_Nota_Faturada::ConfereValorPedido() {
  const Variant pedido = Q_Nota_Fiscal.FieldByName("SEQUENCIAL_PEDIDO").Value();
  const double valorNota = Escalar(
      "SELECT NVL(N.VALOR_TOTAL, 0) VALOR_1 FROM korva_mat.nota_saida N WHERE N.SEQUENCIAL_NOTA_SAIDA = "
      "(SELECT MIN(F.SEQUENCIAL_NOTA_SAIDA) FROM korva_mat.nota_saida F WHERE F.SEQUENCIAL_PEDIDO = :pedido)",
      {{"pedido", pedido}});
  const double valorTitulos = Escalar(
      "SELECT NVL(SUM(T.VALOR), 0) VALOR_1 FROM korva_fin.relacionamento_titulo_receber R, "
      "korva_fin.titulo_receber T WHERE R.SEQUENCIAL_PEDIDO = :pedido "
      "AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
      {{"pedido", pedido}});
  if (Centavos(valorNota) == Centavos(valorTitulos)) return true;
  const bool travado = ParametroInteiro("TRAVAR_FAT_VALOR_DIVERGENTE") == 1;
  const std::string linha1 = "O Valor do Pedido " + Numero(pedido.AsDouble()) + " (R$ " +
                             FormatFloat("###,###,##0.00", valorNota) + ") não confere ";
  const std::string linha2 = "com o valor do Título (R$ " + FormatFloat("###,###,##0.00", valorTitulos) +
                             (travado ? ")!" : ")! Deseja continuar?");
  return ConfirmaValorDivergente(*this, linha1, linha2, travado);
}

void ChamaLayoutForm(const std::string& nome) {
  TProcImpressaoForm layout = LayoutForm(nome);
  layout(&F_Nota_Faturada);
}

void TF_Nota_Faturada::ImprimeNotasSelecionadas() {
  ExigeSelecaoComNotaAtual();
  const bool papel = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
  const bool eletronica = utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2);

  // 1 and 2: the selection, in selection order, without cancelled and denied notes.
  clausula_in.clear();
  LimpaClausulaIn(0);
  std::vector<int> notasNFe;
  std::vector<Variant> selecionadas;
  bool documentoSemValidade = false;
  Q_Nota_Fiscal.DisableControls();
  const data::Bookmark atual = Q_Nota_Fiscal.GetBookmark();
  try {
    for (data::Bookmark marcada : DBGrid1->SelectedRows().ItemList()) {
      Q_Nota_Fiscal.GotoBookmark(marcada);
      const std::string situacao = Q_Nota_Fiscal.FieldByName("DESCRICAO_SITUACAO").AsString();
      if (situacao == "Cancelada" || situacao == "Denegada") continue;
      const Variant chave = Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
      selecionadas.push_back(chave);
      // Each note by its own company's line of business.
      if (EmpresaFrigorifico()) {
        InsereClausulaIn(0, chave);
      } else {
        if (!clausula_in.empty()) clausula_in += ",";
        clausula_in += Numero(chave.AsDouble());
      }
      const bool semValidadeFiscal = Q_Nota_Fiscal.FieldByName("GERA_DOC_SEM_VALIDADE_FISCAL").AsInteger() == 1;
      if (utiliza_nfe == 1 && (tipo_ambiente == 2 || (tipo_ambiente == 1 && !semValidadeFiscal)))
        notasNFe.push_back(chave.AsInteger());
      if (utiliza_nfe == 1 && tipo_ambiente == 1 && semValidadeFiscal) documentoSemValidade = true;
      if (EmpresaFrigorifico() && Q_Nota_Fiscal.FieldByName("CODIGO_PAIS").AsString() == "55" &&
          Q_Nota_Fiscal.FieldByName("OPERACAO_PEDIDO").AsString() != "B" &&
          Q_Nota_Fiscal.FieldByName("EXISTE_TITULO").AsInteger() != 0 && !ConfereValorPedido())
        Abort();
    }
  } catch (...) {
    Q_Nota_Fiscal.GotoBookmark(atual);
    Q_Nota_Fiscal.EnableControls();
    throw;
  }
  // 3.
  Q_Nota_Fiscal.GotoBookmark(atual);
  Q_Nota_Fiscal.EnableControls();
  // The generation takes at most one batch; a larger selection is refused before anything runs.
  if (notasNFe.size() > kMaximoNFe) {
    MessageDlg("Selecione no máximo " + IntToStr(static_cast<int>(kMaximoNFe)) + " notas por vez.", mtWarning,
               {mbOK});
    Abort();
  }

  // 4 and 5: the first form number, by the current note's company.
  const bool frigorifico = EmpresaFrigorifico();
  if (controla_formulario > 0) {
    const double empresa = EmpresaFaturamento();
    if (papel && !frigorifico) {
      v_numero_aux = Escalar(
          "SELECT NVL(MAX(SEQUENCIA_NOTA), 0) + 1 PROXIMA FROM korva_mat.nota_saida_sequencia "
          "WHERE CODIGO_EMPRESA = :empresa",
          {{"empresa", Variant(empresa)}});
    } else if (papel) {
      v_numero_aux = Escalar(
          "SELECT NVL(MAX(NOTA_SAIDA), 0) + 1 PROXIMA FROM korva_mat.nota_saida "
          "WHERE CODIGO_EMPRESA = :empresa AND SERIE = :serie AND ESPECIE = :especie",
          {{"empresa", Variant(empresa)},
           {"serie", Q_Nota_Fiscal.FieldByName("SERIE_CATEGORIA").Value()},
           {"especie", Q_Nota_Fiscal.FieldByName("ESPECIE_CATEGORIA").Value()}});
    } else {
      v_numero_aux = Escalar("SELECT korva_mat.gerar_numero_nfe(:empresa, 'NS') PROXIMA FROM DUAL",
                             {{"empresa", Variant(empresa)}});
    }
    Owned<TF_Numero_Nota> numero(CreateOwned<TF_Numero_Nota>(*this));
    v_aux = Numero(v_numero_aux);
    numero->ShowModal();
    if (!numero->ok) {
      Ativa_Query(RomaneioAtual());
      return;
    }
    double digitado = 0;
    if (!TryStrToFloat(Trim(v_aux), digitado) || digitado != std::floor(digitado)) {
      MessageDlg("Número Inválido!", mtWarning, {mbOK});
      Abort();
    }
    numero_nota_inicial = digitado;
    if (papel) {
      if (numero_nota_inicial != v_numero_aux &&
          MessageDlg("A última Nota de Saída impressa foi a " + Numero(v_numero_aux) + "\n" +
                         "Confirma a Impressão da Nota de número: " + Numero(numero_nota_inicial) + "?",
                     mtInformation, mbYesNo) != mrYes)
        Abort();
      if (frigorifico &&
          Escalar("SELECT COUNT(*) QUANTIDADE FROM korva_mat.nota_saida WHERE NOTA_SAIDA = :nota "
                  "AND CODIGO_EMPRESA = :empresa AND SERIE = :serie AND ESPECIE = :especie",
                  {{"nota", Variant(numero_nota_inicial)},
                   {"empresa", Variant(empresa)},
                   {"serie", Q_Nota_Fiscal.FieldByName("SERIE_CATEGORIA").Value()},
                   {"especie", Q_Nota_Fiscal.FieldByName("ESPECIE_CATEGORIA").Value()}}) > 0) {
        MessageDlg(" Já existe uma Nota impressa com este mesmo número!", mtError, {mbOK});
        Abort();
      }
    }
  }

  // 6: a negative setting prints nothing; a positive one got here only when confirmed.
  if (controla_formulario >= 0) {
    // 7.
    if (eletronica && !notasNFe.empty()) {
      edoc::TNronf nronf{};
      std::copy(notasNFe.begin(), notasNFe.end(), nronf.begin());
      Owned<edoc::TF_NFe> nfe(CreateOwned<edoc::TF_NFe>(*this));
      nfe->Show();
      nfe->gerarNFe(nronf, static_cast<int>(notasNFe.size()), edoc::kTipoNotaFaturamento,
                    controla_formulario <= 0 ? -1 : numero_nota_inicial, 1);
    }
    // Documents without fiscal value in production get their printed document instead. The
    // document reads its notes from key 0, which so far holds only the notes of meat-plant
    // companies: it is refilled with the whole selection, so that the other companies' notes get
    // their document too (no paper layout reads key 0 in production).
    if (documentoSemValidade) {
      LimpaClausulaIn(0);
      for (const Variant& chave : selecionadas) InsereClausulaIn(0, chave);
      nota_faturada::DocumentoSemValidade documento;
      print::PreviewReport(documento.Prepara());
      nota_faturada::DocumentoSemValidade::MarcaImpressos();
    }
    // 8.
    if (papel) {
      try {
        ChamaLayoutForm(Trim(ValorConfig("imprime_nota_saida").AsString()));
      } catch (const ErroCarregandoDll&) {
        MessageDlg("Não foi possível executar a impressão da(s) nota(s)!", mtError, {mbOK});
      }
    }
  }
  // 9.
  Ativa_Query(RomaneioAtual());
}

void TF_Nota_Faturada::ImprimeDuplicatasSelecionadas() {
  if (DBGrid1->SelectedRows().Count() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !", mtInformation, {mbOK});
    Abort();
  }
  LimpaClausulaIn(1);
  clausula_in.clear();
  LimpaClausulaIn(0);
  Q_Nota_Fiscal.DisableControls();
  const data::Bookmark atual = Q_Nota_Fiscal.GetBookmark();
  try {
    for (data::Bookmark marcada : DBGrid1->SelectedRows().ItemList()) {
      Q_Nota_Fiscal.GotoBookmark(marcada);
      const Variant chave = Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
      InsereClausulaIn(1, chave);
      if (EmpresaFrigorifico()) {
        InsereClausulaIn(0, chave);
      } else {
        if (!clausula_in.empty()) clausula_in += ",";
        clausula_in += Numero(chave.AsDouble());
      }
    }
  } catch (...) {
    Q_Nota_Fiscal.GotoBookmark(atual);
    Q_Nota_Fiscal.EnableControls();
    throw;
  }
  Q_Nota_Fiscal.GotoBookmark(atual);
  Q_Nota_Fiscal.EnableControls();
  VerificouCondEspeciais = false;
  try {
    ChamaLayoutForm(Trim(ValorConfig("imprime_duplicata").AsString()));
  } catch (const ErroCarregandoDll&) {
    MessageDlg("Não foi possível executar a impressão da(s) duplicata(s)!", mtError, {mbOK});
  }
}

}  // namespace korva
