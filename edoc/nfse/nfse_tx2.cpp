// The RPS of one service note as TX2 text: the generic layout, or the layout of the city of BIRIGUI
// with its invoice and service blocks; the printer and e-mail lines; the stored copy.
#include "edoc/manager/edoc_form.h"
#include "edoc/nfse/gerenciador_nfse.h"
#include "edoc/tx2/abrir_query.h"
#include "edoc/tx2/tx2_text.h"
#include "platform/base/format.h"
#include "frame/korva_text.h"

namespace korva::edoc {

void TGerenciadorNFSe::gerarNFSe(TNFe& rNFe) {
  rNFe.NFe.Clear();
  rNFe.NFe.Add("INCLUIRRPS");
  const Variant id(rNFe.id_nota);
  abrirQuery(Q_DadosImpressaoNFSe, {{"id_nota_fiscal", id}});
  Variant dados = Q_DadosImpressaoNFSe.IsEmpty() ? Variant::Null() : Q_DadosImpressaoNFSe.Fields(0).Value();
  Q_DadosImpressaoNFSe.Close();

  if (!layoutBirigui()) {
    abrirQuery(Q_TagsNFSe, {{"dados_impressao", dados.IsNullOrEmpty() ? Variant(" ") : dados}, {"id_nota_fiscal", id}});
    Fechar fechar(Q_TagsNFSe);
    AdicionarCamposTX2(rNFe.NFe, Q_TagsNFSe);
    form.linhaImpressoraTX2(rNFe);
    form.montadorTX2.montarEmailTX2NFSe(rNFe);
    rNFe.NFe.Add("SALVARRPS");
  } else {
    {
      abrirQuery(Q_TagsNFSeBirigui, {{"DADOS_IMPRESSAO", dados}, {"id_nota_fiscal", id}});
      Fechar fechar(Q_TagsNFSeBirigui);
      AdicionarCamposTX2(rNFe.NFe, Q_TagsNFSeBirigui);
    }
    form.linhaImpressoraTX2(rNFe);
    rNFe.NFe.Add("SALVARRPS");
    {
      abrirQuery(Q_FaturaNFSe, {{"id_nota_fiscal", id}});
      Fechar fechar(Q_FaturaNFSe);
      if (!Q_FaturaNFSe.IsEmpty() && Q_FaturaNFSe.FieldByName("CONT").AsInteger() > 1) {
        for (Q_FaturaNFSe.First(); !Q_FaturaNFSe.Eof(); Q_FaturaNFSe.Next()) {
          rNFe.NFe.Add("INCLUIRFATURA");
          rNFe.NFe.Add("NumFatura=" + Q_FaturaNFSe.FieldByName("NUMERO_TITULO").AsString());
          rNFe.NFe.Add("VencimentoFatura=" + DateToStr(Q_FaturaNFSe.FieldByName("DATA_VENCIMENTO").AsDateTime()));
          // Amounts go with a decimal point, as the RPS fields carry them.
          rNFe.NFe.Add("ValorFatura=" +
                       SubstituiTexto(FormatFloat("0.00", Q_FaturaNFSe.FieldByName("VALOR").AsFloat()), ",", "."));
          rNFe.NFe.Add("SALVARFATURA");
        }
      }
    }
    {
      abrirQuery(Q_ItensNFSeBirigui, {{"id_nota_fiscal", id}});
      Fechar fechar(Q_ItensNFSeBirigui);
      for (Q_ItensNFSeBirigui.First(); !Q_ItensNFSeBirigui.Eof(); Q_ItensNFSeBirigui.Next()) {
        rNFe.NFe.Add("INCLUIRSERVICO");
        AdicionarCamposTX2(rNFe.NFe, Q_ItensNFSeBirigui);
        rNFe.NFe.Add("SALVARSERVICO");
      }
    }
    form.montadorTX2.montarEmailTX2NFSe(rNFe);
  }
  form.montadorTX2.gravarArquivoTX2(rNFe);
}

}  // namespace korva::edoc
