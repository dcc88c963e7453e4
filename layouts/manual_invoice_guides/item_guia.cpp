#include "layouts/manual_invoice_guides/item_guia.h"

#include "frame/utils/string_utils.h"
#include "platform/base/format.h"

namespace korva::layouts {

void ImprimeItemGuia(invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, int linha,
                     const ColunasItemGuia& colunas, TotaisPaginaGuia& totais) {
  data::Query& r = form.Q_Relatorio;
  const double peso = r.FieldByName("PESO").AsFloat();
  const double quantidade = r.FieldByName("QUANTIDADE").AsFloat();
  const auto imprime = [&form, linha](int coluna, const std::string& texto) {
    if (!texto.empty()) form.RDprint1.ImpF(linha, coluna, texto, print::FontSet(print::Fonte::comp17));
  };
  imprime(colunas.descricao, r.FieldByName("DESCRICAO").AsString());
  imprime(colunas.peso, AlinhaDireita(FormatFloat(",0.000", peso), colunas.larguraPeso));
  imprime(colunas.quantidade, AlinhaDireita(FormatFloat(",0.00", quantidade), colunas.larguraQuantidade));
  imprime(colunas.naturezaVolume, r.FieldByName("NATUREZA_VOLUME").AsString());
  totais.quantidade += quantidade;
  totais.peso += peso;
}

}  // namespace korva::layouts
