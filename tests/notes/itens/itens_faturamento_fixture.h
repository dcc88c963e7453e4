#pragma once
// The note-detail fixture with the real sales-item and tax-line editors registered, the tax
// reference tables the item rules read (ICMS and PIS/COFINS situations, natures of operation,
// states and their regions, revenue natures, DIEF operations, retained-ST formats) and a sales
// note 1 to the client's own state (SC) whose one weighed item is taxed plainly: CFOP 5101,
// CST "000", base 300.00 at 12 % = 36.00, PIS/COFINS "01" at 1.65 % and 7.6 % of 300.
#include <functional>
#include <string>

#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/detalhe/notas_fiscais_detalhe_fixture.h"
#include "notes/itens/f_notas_fiscais_faturamento_itens_detalhe.h"
#include "notes/itens/f_notas_fiscais_tributacao_detalhe.h"

namespace korva::test {

class ItensFaturamentoFixture : public NotasFiscaisDetalheFixture {
 protected:
  ItensFaturamentoFixture();
  ~ItensFaturamentoFixture() override;

  // Sets columns of the item of note 1 ("COLUMN = value, …").
  void Item(const std::string& atribuicoes);
  // Sets columns of note 1.
  void NotaSet(const std::string& atribuicoes);
  void Metodo(const std::string& metodo);

  // Opens the detail on note 1, then its sales-item editor, and runs `acao` while it is shown;
  // the editor is closed afterwards when the action left it open (answering the change question
  // with No when it comes).
  void Edita(const std::function<void(notes::TF_NotasFiscaisFaturamentoItensDetalhe&)>& acao);

  // A value of the item row being edited.
  static double Valor(notes::TF_NotasFiscaisFaturamentoItensDetalhe& e, const char* campo);
  static std::string Texto(notes::TF_NotasFiscaisFaturamentoItensDetalhe& e, const char* campo);
  // Types `texto` into the edit and leaves it (its exit runs).
  static void Digita(notes::TF_NotasFiscaisFaturamentoItensDetalhe& e, TWinControl* edit, const std::string& texto);
  // The stored value of a column of the item of note 1.
  Variant Gravado(const std::string& coluna);

  Owned<TF_PesquisaGlobal> pesquisa_;
  Owned<TF_PesquisaGlobal5> pesquisa5_;
};

}  // namespace korva::test
